#pragma once

#include <cstdio>
#include <string_view>

#include <fmt/format.h>

namespace platform {

/// Tells the person at the terminal about trouble with the computer. It works on any thread and before the game runs.
inline void Warn(std::string_view text) { std::fputs(fmt::format("zandor: {}\n", text).c_str(), stderr); }

}  // namespace platform
