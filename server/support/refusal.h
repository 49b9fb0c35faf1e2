#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>

namespace server {

/// A request that is turned down. Throwing it rolls the operation back.
struct Refusal : std::runtime_error {
    Refusal(std::string code, const std::string& message) : std::runtime_error(message), code(std::move(code)) {}

    /// What the game reads from `errors[0].error`.
    std::string code;
};

template <class... Args>
[[noreturn]] void Refuse(const char* code, fmt::format_string<Args...> message, Args&&... args) {
    throw Refusal(code, fmt::format(message, std::forward<Args>(args)...));
}

inline constexpr auto kInvalidDocument = "INVALID_DOCUMENT";
inline constexpr auto kInvalidArgument = "INVALID_ARGUMENT";
inline constexpr auto kNotAllowed = "NOT_ALLOWED";

}  // namespace server
