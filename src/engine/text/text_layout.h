#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/text/font.h"

namespace engine {

BOOST_DEFINE_ENUM_CLASS(TextAlign, Left, Center, Right)
BOOST_DEFINE_ENUM_CLASS(VerticalAlign, Top, Middle, Bottom)

/// Everything that decides where letters go. Spacings are fractions of the size.
struct TextFormat {
    Typeface typeface = Typeface::Display;
    float size = 40;
    /// A text that overflows its box shrinks, down to this size.
    float minSize = 16;
    bool wrap = false;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float letterSpacing = 0;
    float wordSpacing = 0;
    /// Added below a line that ends in a line feed.
    float paragraphSpacing = 0;
    float lineSpacing = 1.2f;
    /// What `<sprite=N>` shows.
    std::vector<Sprite> sprites;

    bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
    Font* font = nullptr;
    char32_t code = 0;
    /// The pen's place on the baseline.
    Vec2 position{};
    float size = 0;
    /// As 0xRRGGBBAA, when a tag gave one.
    std::optional<std::uint32_t> color;
};

struct PlacedPicture {
    Sprite sprite;
    Rect rect;
};

/// Places are measured from the bottom left of the box.
struct TextLayout {
    /// How tall capitals and digits are, as a fraction of the size. They are what gets centred.
    static constexpr float kCapHeight = 0.73f;

    std::vector<PlacedGlyph> glyphs;
    std::vector<PlacedPicture> pictures;
    Vec2 extent{};
    int lineCount = 0;
    /// The size after shrinking.
    float size = 0;
};

/// Sets a rich text in a box. A side of the box that is not positive does not limit the text.
TextLayout LayOutText(std::string_view text, const TextFormat& format, Vec2 box);

}  // namespace engine
