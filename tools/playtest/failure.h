#pragma once

#include <stdexcept>

#include <fmt/format.h>

namespace playtest {

/// Ends the play-through with a sentence for whoever reads the report.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> problem, Args&&... args) {
    throw std::runtime_error(fmt::format(problem, std::forward<Args>(args)...));
}

}  // namespace playtest
