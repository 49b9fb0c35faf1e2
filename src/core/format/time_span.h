#pragma once

#include <chrono>
#include <string>

namespace Scripts {

using TimeSpan = std::chrono::duration<double>;

/// "hh:mm:ss", without the whole days.
std::string FormatHoursMinutesSeconds(TimeSpan time);

/// "mm:ss", without the whole hours.
std::string FormatMinutesSeconds(TimeSpan time);

}  // namespace Scripts
