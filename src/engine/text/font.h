#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

#include "engine/base/enum.h"
#include "engine/base/math.h"
#include "engine/graphics/bitmap.h"

namespace engine {

BOOST_DEFINE_ENUM_CLASS(Typeface, Display, Body)

/// One font file. Measures are fractions of the text size, so they hold at every size.
class Font {
public:
    /// White ink, cropped. `origin` is the pen's place on the baseline, in pixels from the top left.
    struct Drawing {
        Bitmap ink;
        Vec2 origin{};
    };

    /// The typeface's own font when it has the character, and otherwise the fallback for other scripts.
    static Font& For(Typeface typeface, char32_t code);

    explicit Font(const std::filesystem::path& file);
    ~Font();

    float Advance(char32_t code);
    float Kerning(char32_t left, char32_t right);
    /// `outline` grows the shape by that many pixels, with round corners.
    Drawing Draw(char32_t code, int size, int outline);

private:
    struct Faces;

    int MeasureWidth(std::u32string_view text) const;

    std::unique_ptr<Faces> faces;
    std::unordered_map<char32_t, float> advances;
    std::map<std::pair<char32_t, char32_t>, float> kernings;
};

}  // namespace engine
