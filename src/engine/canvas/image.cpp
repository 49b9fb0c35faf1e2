/*
 * Draws a sprite as polygons that pass through a chain of sinks. Cover lays out the whole shape as
 * a disc, a plain rectangle or slices; CoverFilledPart trims that to the filled share; Draw then
 * shades and paints each piece. The shine sends the same filled shape through once more, so it
 * never appears on the empty part of a bar.
 */
#include "engine/canvas/image.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/data/reflection.h"
#include "engine/graphics/painter.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr Vec2 kShineDirection{0.91f, -0.41f};

}  // namespace

REGISTER_CLASS(Image);

void Image::SetNativeSize() {
    if (sprite) node->SetSize(sprite.Size());
}

void Image::Draw(Painter& painter) const {
    const Rect rect = ShownRect();
    if (color.a <= 0 || fillAmount <= 0 || rect.size.x <= 0 || rect.size.y <= 0) return;
    CoverFilledPart(rect, [&](Polygon piece) {
        // Shaded against the whole rectangle, not the piece, so the gradient runs unbroken across
        // slices and does not shift as the bar fills.
        if (gradient) piece.Shade(*gradient, rect.min.y, rect.Max().y);
        painter.Draw(sprite, std::move(piece), {color, additive, saturation});
    });
    if (shine) DrawShine(painter, rect);
}

Rect Image::ShownRect() const {
    const Rect rect = node->LocalRect();
    if (!preserveAspect || !sprite) return rect;
    const Vec2 zooms = rect.size / sprite.Size();
    // The smaller zoom fits both ways: a 50 by 50 sprite in a 200 by 100 rectangle has zooms 4 and
    // 2 and becomes 100 by 100. The pivot then shares out the 100 left over in width.
    const Vec2 size = sprite.Size() * std::min(zooms.x, zooms.y);
    return {rect.min + (rect.size - size) * node->Pivot(), size};
}

void Image::Cover(const Rect& rect, const PolygonSink& sink) const {
    if (round) return CutRound(sprite, rect, sink);
    if (preserveAspect) return sink(Polygon(rect));
    Slice(sprite, rect, borderScale, sink);
}

void Image::CoverFilledPart(const Rect& rect, const PolygonSink& sink) const {
    if (fillAmount >= 1) return Cover(rect, sink);
    if (fillMethod == FillMethod::Radial) {
        const float turns = fillReversed ? -fillAmount : fillAmount;
        return Cover(rect, [&](const Polygon& piece) { CutSector(piece, rect.Center(), turns, sink); });
    }

    const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    Vec2 backward(0);
    backward[axis] = fillReversed ? 1 : -1;
    // `backward` points to the side that is kept. For a width of 100 and a fill of 0.25, the edge
    // lies 25 from the left, or 75 when reversed.
    const Vec2 edge = rect.Center() - backward * rect.size * (fillAmount - 0.5f);

    Rect covered = rect;
    const float ends = (sprite.Frame().borderLeftBottom + sprite.Frame().borderRightTop)[axis] * borderScale;
    if (ends > 0 && !round && !preserveAspect) {
        // A sliced bar is laid out shorter, but never shorter than its two ends; below that it is
        // cut. At 200 wide with ends of 60, a fill of 0.25 is laid out 60 wide and then cut at 50.
        covered.size[axis] = std::min(std::max(rect.size[axis] * fillAmount, ends), rect.size[axis]);
        if (fillReversed) covered.min += rect.size - covered.size;
    }
    Cover(covered, [&](Polygon piece) {
        piece.Cut(edge, backward);
        sink(piece);
    });
}

// The gleam is the sprite's own light added to it in a band, so it keeps to the sprite's outline.
void Image::DrawShine(Painter& painter, const Rect& rect) const {
    const auto cycle = static_cast<float>(glm::fract(Time::Now() / shine->period + shine->phase));
    const float progress = cycle * shine->period / shine->duration;
    const float across = glm::dot(rect.size, glm::abs(kShineDirection));
    const float halfWidth = across * shine->width / 2;
    // Written as a negation so that NaN, as from a period of zero, also ends here. A width of zero
    // would divide by zero below.
    if (!(progress < 1) || halfWidth <= 0) return;

    // The extra band width puts the gleam about outside the rectangle at both ends of its run, so
    // it slides in and out instead of popping.
    const Vec2 peak = rect.Center() + kShineDirection * (across + 2 * halfWidth) * (progress - 0.5f);
    const Brush brush{color.WithAlpha(color.a * shine->strength), true, saturation};
    CoverFilledPart(rect, [&](const Polygon& piece) {
        // Only corners carry a tint, so the band is split at its peak: each flank fades from full
        // strength there to nothing at `halfWidth`.
        for (const Vec2 side : {kShineDirection, -kShineDirection}) {
            Polygon flank = piece;
            flank.Cut(peak, side);
            flank.Cut(peak + side * halfWidth, -side);
            for (Corner& corner : flank.corners)
                corner.tint.a *= 1 - glm::dot(Vec2(corner.position) - peak, side) / halfWidth;
            painter.Draw(sprite, std::move(flank), brush);
        }
    });
}

}  // namespace engine
