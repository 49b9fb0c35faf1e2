/*
 * Collects fields and turns them into a post body in one of two encodings. One call of
 * AddBinaryData() switches the whole form to multipart, plain fields included. ContentType() and
 * Encode() each work out the boundary from the current fields, so add no field between the two
 * calls, or header and body may name different boundaries.
 */
#include "platform/form.h"

#include <algorithm>

#include <fmt/format.h>

namespace platform {

std::string FormEncode(std::string_view text) {
    std::string encoded;
    for (const char byte : text) {
        const bool isLetter = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
        if (isLetter || (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_') {
            encoded += byte;
        } else if (byte == ' ') {
            encoded += '+';
        } else {
            // Goes through unsigned char because a negative char would print with a minus sign.
            // The UTF-8 bytes of "é" become "%C3%A9".
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

void Form::AddField(std::string name, std::string value) { fields.push_back({std::move(name), std::move(value)}); }

void Form::AddBinaryData(std::string name, std::string data, std::string fileName, std::string contentType) {
    if (contentType.empty()) contentType = "application/octet-stream";
    fields.push_back({std::move(name), std::move(data), std::move(fileName), std::move(contentType)});
    isMultipart = true;
}

std::string Form::ContentType() const {
    return isMultipart ? "multipart/form-data; boundary=" + Boundary() : "application/x-www-form-urlencoded";
}

std::string Form::Encode() const {
    if (isMultipart) return EncodeMultipart();
    std::string body;
    for (const auto& field : fields) {
        if (!body.empty()) body += '&';
        body += FormEncode(field.name) + '=' + FormEncode(field.data);
    }
    return body;
}

// Tries form-boundary-0, form-boundary-1 and so on until one occurs in no field's data, where it
// could end the part early. If a file contains "form-boundary-0" alone, the result is
// "form-boundary-1".
std::string Form::Boundary() const {
    for (int number = 0;; ++number) {
        auto boundary = fmt::format("form-boundary-{}", number);
        const auto holdsIt = [&](const Field& field) { return field.data.find(boundary) != std::string::npos; };
        if (std::ranges::none_of(fields, holdsIt)) return boundary;
    }
}

std::string Form::EncodeMultipart() const {
    const auto boundary = Boundary();
    std::string body;
    for (const auto& field : fields) {
        // Encoding the name leaves no quote or line break in it that could end the quoted string.
        // The data itself goes in raw.
        body += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"", boundary, FormEncode(field.name));
        if (!field.fileName.empty()) body += fmt::format("; filename=\"{}\"", FormEncode(field.fileName));
        if (!field.contentType.empty()) body += "\r\nContent-Type: " + field.contentType;
        body += "\r\n\r\n" + field.data + "\r\n";
    }
    return body + "--" + boundary + "--\r\n";
}

}  // namespace platform
