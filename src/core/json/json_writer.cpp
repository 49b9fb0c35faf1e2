/*
 * Appends the pieces of JSON whose form needs care: quoted strings, real numbers and closing
 * brackets.
 */
#include "core/json/json_writer.h"

#include <nlohmann/json.hpp>

namespace Scripts {

void JsonWriter::WriteString(std::string_view value) {
    text += nlohmann::ordered_json(value).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// A whole number gains a fraction so that it still reads as a real: 3 becomes 3.0, while 1e+20
// stays.
void JsonWriter::WriteReal(std::string_view digits) {
    if (digits.ends_with("nan") || digits.ends_with("inf")) {
        text += "null";
        return;
    }
    text += digits;
    if (digits.find_first_of(".e") == std::string_view::npos) text += ".0";
}

void JsonWriter::Close(char bracket) {
    if (text.back() == ',') text.pop_back();
    text += bracket;
}

}  // namespace Scripts
