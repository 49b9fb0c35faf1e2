/*
 * Rasterises letters on demand and packs them into one shared page texture. Find rounds a request
 * to one of three raster sizes and looks it up. On a miss it draws the letter, and Store copies
 * the ink into space that Reserve takes from left-to-right shelves. When a page runs out,
 * BeginPage replaces page, texture and shelf together and forgets the glyphs placed so far.
 */
#include "engine/text/glyph_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/texture.h"

namespace engine {
namespace {

constexpr int kGlyphPageSide = 2048;
// Keeps the smallest mipmap of a letter clear of its neighbours.
constexpr int kGlyphMargin = 3;
constexpr float kWidestOutline = 0.5f;

int RasterSizeFor(float size) {
    if (size <= 52) return 52;
    return size <= 104 ? 104 : 176;
}

}  // namespace

GlyphCache& GlyphCache::Shared() {
    static GlyphCache cache;
    return cache;
}

const Glyph& GlyphCache::Find(Font& font, char32_t code, float size, float outline) {
    const int rasterSize = RasterSizeFor(size);
    const auto rasterOutline =
        static_cast<int>(std::lround(std::min(outline, kWidestOutline) * static_cast<float>(rasterSize)));
    // Size 40 with outline 0.1 rasterises at 52 with round(5.2) = 5 pixels, so nearby sizes share
    // an entry.
    const Key key{&font, code, rasterSize, rasterOutline};
    if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;

    // Storing can clear the map by starting a page, so the entry goes in only afterwards.
    Glyph glyph = Store(font.Draw(code, rasterSize, rasterOutline), rasterSize);
    return glyphs.emplace(key, std::move(glyph)).first->second;
}

Glyph GlyphCache::Store(const Font::Drawing& drawing, int size) {
    const Bitmap& ink = drawing.ink;
    if (ink.Width() == 0) return {};

    const PixelRect area = Reserve(ink.Width() + 2 * kGlyphMargin, ink.Height() + 2 * kGlyphMargin);
    for (int y = 0; y < ink.Height(); ++y) {
        std::copy_n(&ink.At(0, y), ink.Width(), &page->At(area.x + kGlyphMargin, area.y + kGlyphMargin + y));
    }
    texture->MarkChanged();

    const Vec2 origin = drawing.origin + Vec2(kGlyphMargin);
    // Bitmap rows run down but the box runs up: with the origin 40 below the top of a 50 pixel
    // area, the box starts 10 below the baseline.
    const Vec2 corner(-origin.x, origin.y - static_cast<float>(area.height));
    const Vec2 extent(area.width, area.height);
    return {Sprite::FromTexture(texture, area), {corner / Vec2(size), extent / Vec2(size)}};
}

PixelRect GlyphCache::Reserve(int width, int height) {
    if (shelf.width + width > kGlyphPageSide) shelf = {.y = shelf.y + shelf.height};
    if (!page || shelf.y + height > kGlyphPageSide) BeginPage();
    const PixelRect area{shelf.width, shelf.y, width, height};
    shelf.width += width;
    shelf.height = std::max(shelf.height, height);
    return area;
}

void GlyphCache::BeginPage() {
    glyphs.clear();
    page = std::make_shared<Bitmap>(kGlyphPageSide, kGlyphPageSide);
    texture = Texture::FromBitmap(page);
    shelf = {};
}

}  // namespace engine
