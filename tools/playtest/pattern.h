#pragma once

#include <string_view>

namespace playtest {

/// Whether the whole of `text` fits `pattern`, in which `*` stands for any run of characters.
inline bool Fits(std::string_view text, std::string_view pattern) {
    const auto star = pattern.find('*');
    if (star == std::string_view::npos) return text == pattern;
    if (!text.starts_with(pattern.substr(0, star))) return false;
    for (auto resume = star; resume <= text.size(); ++resume) {
        if (Fits(text.substr(resume), pattern.substr(star + 1))) return true;
    }
    return false;
}

}  // namespace playtest
