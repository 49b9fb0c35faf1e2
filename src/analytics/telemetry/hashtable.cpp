/*
 * Turns JSON values into text, either whole or one entry at a time, and tests tables for usable
 * entries.
 */
#include "analytics/telemetry/hashtable.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Quillfen::Services::Orvane {

std::string ToJsonText(const Hashtable& value) {
    // An indent of -1 keeps the text on one line. With the default error handler, dump would throw
    // on invalid UTF-8.
    return value.dump(-1, ' ', false, Hashtable::error_handler_t::replace);
}

std::string ToWireText(const Hashtable& value) {
    if (value.is_null()) return "";
    // Taken as it is, since dump would add quotes and escapes.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "1" : "0";
    if (value.is_number_float()) return fmt::to_string(value.get<double>());
    return ToJsonText(value);
}

Hashtable Flatten(const Hashtable& table) {
    auto flat = Hashtable::object();
    // Only the top level is split up: a nested {"c":true} becomes that JSON text, not "1".
    for (const auto& [key, value] : table.items()) flat[key] = ToWireText(value);
    return flat;
}

bool HasValue(const Hashtable& table, const std::string& key) {
    const auto entry = table.find(key);
    return entry != table.end() && !entry->is_null();
}

}  // namespace Quillfen::Services::Orvane
