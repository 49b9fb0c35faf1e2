/*
 * Builds, cuts and tints convex polygons. Both forms of Cut measure a height at each corner, and
 * KeepAboveZero then walks the edges and mixes position, uv and tint where an edge crosses zero. A
 * cut may leave fewer than three corners, which IsEmpty reports.
 */
#include "engine/graphics/polygon.h"

#include <algorithm>
#include <span>

namespace engine {

Polygon::Polygon(const Rect& rect, const Rect& uv)
    : corners{Corner::At(rect.min, uv.min), Corner::At({rect.Max().x, rect.min.y}, {uv.Max().x, uv.min.y}),
              Corner::At(rect.Max(), uv.Max()), Corner::At({rect.min.x, rect.Max().y}, {uv.min.x, uv.Max().y})} {}

void Polygon::Cut(Vec2 point, Vec2 inward) {
    Cut([&](const Vec4& position) { return glm::dot(Vec2(position) - point, inward); });
}

void Polygon::KeepAboveZero(std::span<const float> heights) {
    decltype(corners) kept;
    // Rounding can make a sliver cross the cut more often than a convex shape should.
    const auto keep = [&](const Corner& corner) {
        if (kept.size() < kMostCorners) kept.push_back(corner);
    };
    // Starting `from` at the last corner takes in the edge that closes the polygon.
    for (std::size_t to = 0, from = corners.size() - 1; to < corners.size(); from = to++) {
        if ((heights[from] >= 0) != (heights[to] >= 0)) {
            // Heights 3 and -1 put the new corner 3/4 along the edge. One height is negative and
            // the other is not, so the divisor is not zero.
            keep(Corner::Mix(corners[from], corners[to], heights[from] / (heights[from] - heights[to])));
        }
        if (heights[to] >= 0) keep(corners[to]);
    }
    corners = kept;
}

void Polygon::Shade(const VerticalGradient& gradient, float bottom, float top) {
    const auto channels = [](const Color& color) { return Vec4(color.r, color.g, color.b, color.a); };
    for (Corner& corner : corners) {
        // Without a range between bottom and top, the top colour is used.
        const float share = top > bottom ? std::clamp((corner.position.y - bottom) / (top - bottom), 0.0f, 1.0f) : 1;
        corner.tint *= glm::mix(channels(gradient.bottom), channels(gradient.top), share);
    }
}

}  // namespace engine
