#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Letters, digits, "-", "." and "_" stay, a blank becomes "+" and every other byte "%XX".
std::string FormEncode(std::string_view text);

/// The body of a form post: URL-encoded, or multipart once it holds a file.
class Form {
public:
    void AddField(std::string name, std::string value);
    void AddBinaryData(std::string name, std::string data, std::string fileName, std::string contentType);

    std::string ContentType() const;
    std::string Encode() const;

private:
    struct Field {
        std::string name;
        std::string data;
        std::string fileName;
        std::string contentType;
    };

    std::string Boundary() const;
    std::string EncodeMultipart() const;

    std::vector<Field> fields;
    bool isMultipart = false;
};

}  // namespace platform
