/*
 * Turns an event's value into what a column of a given type can hold. ConvertToColumn picks one of
 * four helpers by type: texts are cut, whole and decimal numbers are parsed and rounded, and dates
 * are checked and rewritten. A value that does not fit ends in an exception, so a caller has to
 * catch it if one bad parameter must not stop the event.
 */
#include "analytics/providers/column_conversion.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include <boost/algorithm/string/trim.hpp>
#include <boost/numeric/conversion/cast.hpp>

#include "analytics/providers/event_values.h"
#include "analytics/telemetry/events/orvane_event.h"

namespace Scripts {

namespace {

[[noreturn]] void RefuseValue(const EventValue& value, std::string_view wanted) {
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", value.ToString(), wanted));
}

// Accepts only values that are already texts; a number is refused, not formatted.
EventValue ToTextColumn(const EventValue& value, int length) {
    const auto* text = std::get_if<std::string>(&value.value);
    if (!text) RefuseValue(value, "a text");
    return Quillfen::Services::Orvane::OrvaneEvent::FormatString(*text, length);
}

// Integer sets the accepted range. A missing value counts as 0.
template <class Integer>
EventValue ToIntegerColumn(const EventValue& value) {
    if (value.IsMissing()) return 0;
    if (const auto* real = std::get_if<double>(&value.value); real && std::isfinite(*real)) {
        // Ties go to the even number, so 2.5 gives 2 and 3.5 gives 4. The cast throws when the
        // result is out of range, as 40000 is for a smallint.
        return boost::numeric_cast<Integer>(std::nearbyint(*real));
    }
    const auto digits = boost::trim_copy(value.ToString());
    Integer number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The digits must fill the whole text: " 12 " passes after the trim, while "12a" and the text
    // "1.5" are refused, although a real 1.5 would be rounded to 2.
    if (error != std::errc() || end != digits.data() + digits.size()) RefuseValue(value, "a whole number in range");
    return number;
}

EventValue ToDecimalColumn(const EventValue& value, int places) {
    if (value.IsMissing()) return 0;
    // A whole number has no places to round, and going through double could lose digits of a large
    // one.
    if (std::holds_alternative<std::int64_t>(value.value)) return value;
    const double scale = std::pow(10.0, places);
    // Fifteen digits leave out the binary error that would otherwise decide a tie such as 2.345.
    const double scaled = ParseDecimalText(fmt::format("{:.15g}", ParseDecimalText(value.ToString()) * scale));
    // With two places, 2.345 is scaled to 234.5 and gives 2.34, while 2.355 is scaled to 235.5 and
    // gives 2.36.
    return std::nearbyint(scaled) / scale;
}

EventValue ToDateColumn(const EventValue& value) {
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    // Whatever follows the day, such as a time, is ignored. Parts that cannot be read stay 0, and
    // since month 0 and day 0 do not exist, the check below refuses them along with dates like
    // 2024-02-30.
    std::sscanf(value.ToString().c_str(), "%4d-%2u-%2u", &year, &month, &day);
    const auto date = std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day);
    if (!date.ok()) RefuseValue(value, "a date");
    // Writing the date anew gives one form for all inputs, so "2024-3-5" and "2024-03-05" end up
    // the same.
    return EventValue(std::chrono::sys_days(date)).ToString();
}

}  // namespace

EventValue ConvertToColumn(ParameterType type, const EventValue& value) {
    using enum ParameterType;
    switch (type) {
        // A column of type none gets the empty text, whatever the value is.
        case none: break;
        case varchar_4: return ToTextColumn(value, 4);
        case varchar_8: return ToTextColumn(value, 8);
        case varchar_16: return ToTextColumn(value, 16);
        case varchar_20: return ToTextColumn(value, 20);
        case varchar_40: return ToTextColumn(value, 40);
        case varchar_48: return ToTextColumn(value, 48);
        case varchar_50: return ToTextColumn(value, 50);
        case varchar_64: return ToTextColumn(value, 64);
        case varchar_128: return ToTextColumn(value, 128);
        case varchar_350: return ToTextColumn(value, 350);
        case varchar_5000: return ToTextColumn(value, 5000);
        case smallint: return ToIntegerColumn<std::int16_t>(value);
        case integer: return ToIntegerColumn<std::int32_t>(value);
        case numeric_8_1: return ToDecimalColumn(value, 1);
        case numeric_8_2: return ToDecimalColumn(value, 2);
        case numeric_8_4: return ToDecimalColumn(value, 4);
        case numeric_8_5: return ToDecimalColumn(value, 5);
        case date: return ToDateColumn(value);
        case timestamp: return ToIntegerColumn<std::int64_t>(value);
    }
    return "";
}

}  // namespace Scripts
