#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Quillfen::Services::Orvane {

/// A table with text keys. It keeps them in the order they were set, so its JSON text is the same after a save and a
/// reload, as its signature requires.
using Hashtable = nlohmann::ordered_json;

/// Bytes that are not UTF-8 become the replacement character.
std::string ToJsonText(const Hashtable& value);

/// A value as it goes on the wire: JSON for a table or list, "1" or "0" for a boolean, the empty text for none.
std::string ToWireText(const Hashtable& value);

/// A table of the same keys, with every value as its wire text.
Hashtable Flatten(const Hashtable& table);

/// Whether the key is there and its value is not null.
bool HasValue(const Hashtable& table, const std::string& key);

}  // namespace Quillfen::Services::Orvane
