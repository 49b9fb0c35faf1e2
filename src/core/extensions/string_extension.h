#pragma once

#include <string>
#include <string_view>

namespace Scripts::StringExtension {

/// What comes before the first space.
inline std::string GetFirstWord(std::string_view value) { return std::string(value.substr(0, value.find(' '))); }

}  // namespace Scripts::StringExtension
