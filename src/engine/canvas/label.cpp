/*
 * Lays out rich text and paints it from back to front: shadow, outline, letters, then inline
 * pictures. Layouts are made on demand and kept in two slots, one for the node's rectangle and one
 * for the preferred size, so that asking for one does not throw away the other. Both passes over
 * the letters take their glyph sprites from the shared cache, the backing with grown shapes and
 * the letters with plain ones.
 */
#include "engine/canvas/label.h"

#include <algorithm>
#include <cstdint>

#include "engine/data/reflection.h"
#include "engine/graphics/painter.h"
#include "engine/scene/node.h"
#include "engine/text/glyph_cache.h"

namespace engine {
namespace {

// Beyond this an outline would close up the counters of large letters.
constexpr float kWidestOutlinePixels = 8.5f;

// Glyph boxes are fractions of the text size, so both offset and extent are scaled.
Rect GlyphRect(const Glyph& glyph, Vec2 pen, float size) { return {pen + glyph.box.min * size, glyph.box.size * size}; }

Color TagColor(std::uint32_t rgba) {
    // Red sits in the highest byte: 0xFF000033 gives red 1, green and blue 0, alpha 0.2.
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

// Letters are white shapes, so greying their colour spares them grey copies.
Color Saturated(const Color& color, float saturation) {
    const float luma = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return Mix(Color{luma, luma, luma, color.a}, color, Clamp01(saturation));
}

}  // namespace

REGISTER_CLASS(Label);

// Passing `size` as the smallest size leaves no room to shrink.
Vec2 Label::PreferredSize() const { return Arrange(preferred, {wrap ? node->Size().x : 0, 0}, size).extent; }

const TextLayout& Label::Layout() const { return Arrange(shown, node->Size(), minSize); }

const TextLayout& Label::Arrange(Arrangement& last, Vec2 box, float smallest) const {
    const TextFormat& format = *this;
    // `smallest` is not compared. That works because each slot is always filled with the same
    // member of the format, `size` or `minSize`, and a change to either shows up in the format. A
    // new caller with another limit needs its own slot.
    if (last.text != text || last.format != format || last.box != box) {
        TextFormat limited = format;
        limited.minSize = smallest;
        // Stores the label's own format, not the limited copy, or the next comparison could fail
        // and lay the text out again each time.
        last = {text, format, box, LayOutText(text, limited, box)};
    }
    return last.layout;
}

void Label::Draw(Painter& painter) const {
    if (color.a <= 0) return;
    const TextLayout& layout = Layout();
    const Vec2 origin = node->LocalRect().min;
    if (shadow > 0) DrawBacking(painter, layout, origin, shadow);
    if (outline > 0) DrawBacking(painter, layout, origin, 0);
    DrawLetters(painter, layout, origin);
    for (const auto& [sprite, rect] : layout.pictures) {
        // Pictures take only the label's alpha, not its colour.
        painter.Draw(sprite, Rect{origin + rect.min, rect.size}, {Color().WithAlpha(color.a), additive, saturation});
    }
}

void Label::DrawBacking(Painter& painter, const TextLayout& layout, Vec2 origin, float drop) const {
    // The layers pile up, so the backing has to fade faster than the letters or they would turn dark.
    const Brush brush{Saturated(outlineColor, saturation).WithAlpha(outlineColor.a * color.a * color.a), additive};
    for (const PlacedGlyph& placed : layout.glyphs) {
        // Caps the outline for large letters: at size 100, an outline of 0.1 is held to 0.085. The
        // shadow grows by the same amount, so it matches the outlined letter.
        const float growth = std::clamp(outline, 0.0f, kWidestOutlinePixels / placed.size);
        const Glyph& glyph = GlyphCache::Shared().Find(*placed.font, placed.code, placed.size, growth);
        const Vec2 pen = origin + placed.position - Vec2(0, drop * placed.size);
        if (glyph.sprite) painter.Draw(glyph.sprite, GlyphRect(glyph, pen, placed.size), brush);
    }
}

void Label::DrawLetters(Painter& painter, const TextLayout& layout, Vec2 origin) const {
    for (const PlacedGlyph& placed : layout.glyphs) {
        const Glyph& glyph = GlyphCache::Shared().Find(*placed.font, placed.code, placed.size, 0);
        if (!glyph.sprite) continue;
        const Vec2 pen = origin + placed.position;
        Polygon quad(GlyphRect(glyph, pen, placed.size));
        // A letter coloured by a tag skips the gradient, and below it replaces the label's colour
        // but still fades with its alpha.
        if (gradient && !placed.color) {
            // Runs from the baseline at `pen.y` up to the capitals' height, so the shading lines
            // up across letters of one size whatever their own boxes.
            quad.Shade({Saturated(gradient->top, saturation), Saturated(gradient->bottom, saturation)}, pen.y,
                       pen.y + TextLayout::kCapHeight * placed.size);
        }
        const Color ink = placed.color ? TagColor(*placed.color) * Color().WithAlpha(color.a) : color;
        painter.Draw(glyph.sprite, std::move(quad), {Saturated(ink, saturation), additive});
    }
}

}  // namespace engine
