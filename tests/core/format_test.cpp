/*
 * Checks the text made from amounts, counts and time spans, with tables of inputs chosen at the
 * points where the format changes.
 */
#include <gtest/gtest.h>

#include "core/format/int_extension.h"
#include "core/format/time_span.h"

namespace Scripts {
namespace {

using AmountText = std::pair<std::int64_t, std::string_view>;

// The smallest 64-bit value has no positive counterpart, so a formatter that simply negated its
// input would overflow on it.
TEST(FormatTest, CoinsAreGroupedInThrees) {
    for (const auto& [amount, text] : {AmountText{0, "0"},
                                       {950, "950"},
                                       {1000, "1 000"},
                                       {1234567, "1 234 567"},
                                       {-123456, "-123 456"},
                                       {INT64_MIN, "-9 223 372 036 854 775 808"}}) {
        EXPECT_EQ(IntExtension::GetCoinsFormated(amount), text);
    }
}

// The unit is picked before rounding, so 999999 becomes 1000K and not 1M. A small excess is enough
// for the next tenth: 12345 is 12.345 thousand and gives 12.4K. A negative count is left
// unshortened.
TEST(FormatTest, ShortCountsRoundUpToATenth) {
    for (const auto& [count, text] : {AmountText{-5000, "-5000"},
                                      {999, "999"},
                                      {1000, "1K"},
                                      {1001, "1.1K"},
                                      {1999, "2K"},
                                      {12345, "12.4K"},
                                      {999999, "1000K"},
                                      {1000000, "1M"},
                                      {1000001, "1.1M"},
                                      {100000001, "100M"},
                                      {2147483647, "2147.5M"}}) {
        EXPECT_EQ(IntExtension::CutCountFormat(count), text);
    }
}

TEST(FormatTest, CountdownsDropFractionsAndLargerUnits) {
    // The span is one day, one hour, one minute and 5.9 seconds: the day is left out and the
    // fraction is cut, not rounded.
    EXPECT_EQ(FormatHoursMinutesSeconds(TimeSpan(86400 + 3600 + 65.9)), "01:01:05");
    EXPECT_EQ(FormatMinutesSeconds(TimeSpan(3600 + 599)), "09:59");
}

}  // namespace
}  // namespace Scripts
