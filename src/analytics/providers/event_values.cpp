/*
 * Reads parameters out of an event and turns events into JSON for the analytics providers. The
 * readers throw std::invalid_argument instead of returning a default, so a wrongly built event
 * shows up where it is used.
 */
#include "analytics/providers/event_values.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <boost/algorithm/string/trim.hpp>
#include <nlohmann/json.hpp>

namespace Scripts {

std::string TextOfParameter(const EventData& data, std::string_view key) {
    const auto* value = data.Find(key);
    if (!value) throw std::invalid_argument(fmt::format("The event has no parameter \"{}\"", key));
    return value->ToString();
}

double CostOfPurchase(const EventData& data) {
    const auto* cost = data.Find("cost");
    // A cost held as a number is refused just like a missing one.
    const auto* text = cost ? std::get_if<std::string>(&cost->value) : nullptr;
    if (!text) throw std::invalid_argument("The purchase has no \"cost\" text");
    return ParseDecimalText(*text);
}

double ParseDecimalText(std::string_view text) {
    // from_chars ignores the locale, but it does not skip blanks either, hence the trim.
    const auto digits = boost::trim_copy(std::string(text));
    double number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // from_chars also accepts "inf" and "nan", which JSON cannot hold as numbers. The comparison
    // with the end refuses leftovers such as the x in "12.5x".
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(number)) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
    }
    return number;
}

nlohmann::ordered_json EventValueToJson(const EventValue& value) {
    // Whole and real numbers are kept apart, so a whole 3 is written as 3 and a real one as 3.0.
    if (const auto* whole = std::get_if<std::int64_t>(&value.value)) return *whole;
    if (const auto* real = std::get_if<double>(&value.value)) return *real;
    return value.ToString();
}

nlohmann::ordered_json EventDataToJson(const EventData& data) {
    // An ordered object keeps the keys in the order in which the event lists them.
    auto json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : data) json[key] = EventValueToJson(value);
    return json;
}

}  // namespace Scripts
