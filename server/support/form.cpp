/*
 * Reads and writes the name=value&name=value text of URL queries and posted forms. Parsing splits
 * the raw text first and decodes each name and value afterwards, so an encoded "&" or "=" stays
 * part of its value.
 */
#include "server/support/form.h"

#include <cctype>
#include <charconv>

#include <fmt/format.h>

namespace server {
namespace {

std::string DecodeFormValue(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        // A "%" without two hexadecimal digits after it is kept as it stands: "%41" gives "A",
        // while "%4g" stays "%4g".
        if (text[i] == '%' && i + 2 < text.size() &&
            std::from_chars(&text[i + 1], &text[i + 1] + 2, byte, 16).ptr == &text[i + 1] + 2) {
            decoded += char(byte);
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

}  // namespace

Form ParseForm(std::string_view text) {
    Form form;
    while (!text.empty()) {
        const auto field = text.substr(0, text.find('&'));
        // The last field has no "&" after it, so the step is capped at what is left; remove_prefix
        // must not go past the end.
        text.remove_prefix(std::min(field.size() + 1, text.size()));
        // A field without "=" is dropped. Only the first "=" splits, so "a=b=c" gives "b=c", and a
        // repeated name keeps its last value.
        if (const auto equals = field.find('='); equals != std::string_view::npos) {
            form[DecodeFormValue(field.substr(0, equals))] = DecodeFormValue(field.substr(equals + 1));
        }
    }
    return form;
}

std::string EncodeFormValue(std::string_view text) {
    std::string encoded;
    for (const unsigned char c : text) {
        // The range check comes first because isalnum depends on the locale for bytes from 0x80
        // up.
        if ((c < 0x80 && std::isalnum(c)) || c == '-' || c == '.' || c == '_') {
            encoded += char(c);
        } else {
            encoded += c == ' ' ? "+" : fmt::format("%{:02X}", c);
        }
    }
    return encoded;
}

}  // namespace server
