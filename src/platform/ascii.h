#pragma once

#include <string>
#include <string_view>

namespace platform {

/// For peers that take only ASCII: each UTF-8 character beyond it becomes one question mark.
inline std::string ToAscii(std::string_view text) {
    std::string ascii;
    for (const unsigned char byte : text) {
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (!continuesCharacter) ascii += byte < 0x80 ? static_cast<char>(byte) : '?';
    }
    return ascii;
}

}  // namespace platform
