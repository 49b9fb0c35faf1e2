#pragma once

#include <map>
#include <string>
#include <string_view>

namespace server {

/// The fields of a URL query or a posted form, sorted by name.
using Form = std::map<std::string, std::string>;

Form ParseForm(std::string_view text);
/// Leaves letters, digits, "-", "." and "_", writes a space as "+" and the rest in upper-case hexadecimal.
std::string EncodeFormValue(std::string_view text);

}  // namespace server
