#pragma once

#include <memory>
#include <tuple>

#include <boost/unordered/unordered_flat_map.hpp>

#include "engine/graphics/sprite.h"
#include "engine/text/font.h"

namespace engine {

/// A letter as a sprite. `box` is its place around the pen, in fractions of the text size.
struct Glyph {
    Sprite sprite;
    Rect box;
};

/// Draws letters when they are first shown, all on one page so that texts share their draw calls. A full page is left
/// to the draw lists that still use it, and a fresh one begun.
class GlyphCache {
public:
    static GlyphCache& Shared();

    /// `outline` is how far the shape grows, as a fraction of `size`. Blanks have no sprite. The result is valid until
    /// the next call.
    const Glyph& Find(Font& font, char32_t code, float size, float outline);

private:
    using Key = std::tuple<Font*, char32_t, int, int>;

    Glyph Store(const Font::Drawing& drawing, int size);
    PixelRect Reserve(int width, int height);
    void BeginPage();

    boost::unordered_flat_map<Key, Glyph> glyphs;
    std::shared_ptr<Bitmap> page;
    std::shared_ptr<Texture> texture;
    /// The row being filled; its width is what is taken.
    PixelRect shelf;
};

}  // namespace engine
