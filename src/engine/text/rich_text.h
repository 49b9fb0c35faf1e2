#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One character or inline picture of a text, with the tags that are in force at it.
struct RichCharacter {
    char32_t code = 0;
    /// An index into the label's sprites, for a `<sprite>` tag.
    std::optional<int> sprite;
    /// As 0xRRGGBBAA.
    std::optional<std::uint32_t> color;
    float size = 0;
};

/// Reads UTF-8 with `<color=#RRGGBB[AA]>`, `<size=N>`, `<size=N%>`, `<sprite=N>`, `<sprite index=N>` and `<noparse>`.
/// It accepts anything: what is not one of these tags is text, and broken UTF-8 becomes replacement characters.
std::vector<RichCharacter> ParseRichText(std::string_view text, float baseSize);

/// Makes untrusted text, such as a player's name, appear exactly as written wherever it is put into a rich text.
std::string LiteralText(std::string_view text);

/// What a reader sees of a rich text: no tags and no pictures.
std::string PlainText(std::string_view text);

}  // namespace engine
