/*
 * Breaks a sprite's area into convex polygons and hands each to a sink, which can draw it or cut
 * it further. Slice makes up to nine cells, CutRound a fan with a fading rim, and CutSector at
 * most two pieces. The sink is called before the function returns, so it may refer to the caller's
 * locals.
 */
#include "engine/graphics/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr int kRoundSegments = 40;
constexpr float kSoftEdgeWidth = 2;

// Sine gives x and cosine y, so 0 points up and 0.25 points right.
Vec2 ClockHand(float turns) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    return {std::sin(angle), std::cos(angle)};
}

}  // namespace

void Slice(const Sprite& sprite, const Rect& rect, float borderScale, const PolygonSink& sink) {
    const SpriteFrame& frame = sprite.Frame();
    const Vec2 borders = frame.borderLeftBottom + frame.borderRightTop;
    // An empty sprite leaves here too, before the divisions by its size of zero.
    if (borders == Vec2(0)) return sink(Polygon(rect));

    for (const int axis : {0, 1}) {
        // Borders of 30 and 30 in a width of 40 lower a scale of 1 to 2/3, and that scale then
        // holds for both axes.
        if (borders[axis] > 0) borderScale = std::min(borderScale, rect.size[axis] / borders[axis]);
    }
    const std::array stops{rect.min, rect.min + frame.borderLeftBottom * borderScale,
                           rect.Max() - frame.borderRightTop * borderScale, rect.Max()};
    const std::array uvs{Vec2(0), frame.borderLeftBottom / frame.size, 1.0f - frame.borderRightTop / frame.size,
                         Vec2(1)};
    const auto cell = [](const std::array<Vec2, 4>& grid, int column, int row) {
        return Rect::Between({grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y});
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect piece = cell(stops, column, row);
            // A missing border, or borders that fill the rect, leave cells without width or
            // height.
            if (piece.size.x > 0 && piece.size.y > 0) sink(Polygon(piece, cell(uvs, column, row)));
        }
    }
}

void CutRound(const Sprite& sprite, const Rect& rect, const PolygonSink& sink) {
    const Vec2 zooms = sprite ? rect.size / sprite.Size() : Vec2(1);
    // The size of the whole picture once it covers the rect. A 100 by 100 sprite in a 200 by 100
    // rect has zooms 2 and 1, so this is 200 by 200 and uv.y runs only from 0.25 to 0.75.
    const Vec2 covering = rect.size / zooms * std::max(zooms.x, zooms.y);
    const auto corner = [&](Vec2 offset, float opacity) {
        return Corner::At(rect.Center() + offset, 0.5f + offset / covering, opacity);
    };
    const Vec2 outer = rect.size / 2.0f;
    // A rect narrower than both soft edges would otherwise get a negative inner size.
    const Vec2 inner = glm::max(outer - kSoftEdgeWidth, 0.0f);
    for (int segment = 0; segment < kRoundSegments; ++segment) {
        const Vec2 from = ClockHand(static_cast<float>(segment) / kRoundSegments);
        // The remainder ends the last segment on exactly the hand that the first began with, so
        // rounding leaves no gap.
        const Vec2 to = ClockHand(static_cast<float>((segment + 1) % kRoundSegments) / kRoundSegments);
        sink({corner({}, 1), corner(from * inner, 1), corner(to * inner, 1)});
        sink({corner(from * inner, 1), corner(from * outer, 0), corner(to * outer, 0), corner(to * inner, 1)});
    }
}

void CutSector(const Polygon& polygon, Vec2 center, float turns, const PolygonSink& sink) {
    const float start = std::min(turns, 0.0f);
    const float end = std::max(turns, 0.0f);
    // More than half a turn is not convex, so it goes in two halves.
    for (const float from : {start, start + 0.5f}) {
        // No turn gives no piece; 0.75 gives 0 to 0.5 and 0.5 to 0.75; -0.25 gives -0.25 to 0.
        if (from >= end) break;
        Polygon half = polygon;
        // The first cut drops what lies before `from`, the second what lies past the end. From 0
        // to 0.25 they keep the right and the upper side, which leaves the upper right quarter.
        half.Cut(center, ClockHand(from + 0.25f));
        half.Cut(center, ClockHand(std::min(end, from + 0.5f) - 0.25f));
        sink(half);
    }
}

}  // namespace engine
