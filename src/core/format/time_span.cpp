/*
 * Formats a duration as clock text, the longer form by putting hours before the shorter one.
 */
#include "core/format/time_span.h"

#include <fmt/format.h>

namespace Scripts {

std::string FormatHoursMinutesSeconds(TimeSpan time) {
    const auto hours = std::chrono::duration_cast<std::chrono::hours>(abs(time));
    return fmt::format("{:02}:{}", hours.count() % 24, FormatMinutesSeconds(time));
}

std::string FormatMinutesSeconds(TimeSpan time) {
    // The sign and the fraction are dropped: -3725.9 s counts as 3725, which gives "02:05" here
    // and "01:02:05" with hours.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(abs(time)).count();
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

}  // namespace Scripts
