/*
 * Compares header names without regard to case and finds headers that would break out of their
 * line.
 */
#include "platform/headers.h"

#include <algorithm>
#include <cctype>

namespace platform {

bool HeaderNameLess::operator()(std::string_view left, std::string_view right) const {
    // Takes unsigned char, as std::tolower is undefined for other negative values than EOF.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::lexicographical_compare(left, right, {}, lower, lower);
}

bool AreWellFormed(const Headers& headers) {
    // The length keeps the null, where a plain literal would end.
    constexpr std::string_view kBreaks("\r\n\0", 3);
    return std::ranges::all_of(headers, [&](const auto& header) {
        return (header.first + header.second).find_first_of(kBreaks) == std::string::npos;
    });
}

}  // namespace platform
