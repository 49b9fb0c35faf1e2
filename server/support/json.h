#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace server {

using Json = nlohmann::ordered_json;

/// Parses text from outside. Nothing when it is malformed, or nested or wide enough to be costly.
std::optional<Json> ParseUntrusted(std::string_view text);

/// A text member of an object; empty when `object` has none or is no object.
std::string TextMember(const Json& object, const std::string& key);

/// Never fails on a message that quotes half of a UTF-8 sequence.
std::string ToText(const Json& value);

}  // namespace server
