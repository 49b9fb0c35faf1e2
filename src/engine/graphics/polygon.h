#pragma once

#include <array>
#include <boost/container/static_vector.hpp>
#include <concepts>
#include <span>

#include "engine/base/math.h"
#include "engine/data/fields.h"

namespace engine {

struct Corner {
    /// Homogeneous, so that the same cutting works before and after projection.
    Vec4 position;
    /// The place in the sprite, from 0 to 1 with y up.
    Vec2 uv;
    /// Multiplies the brush's colour, for gradients and soft edges.
    Vec4 tint{1};

    static Corner At(Vec2 position, Vec2 uv, float opacity = 1) {
        return {Vec4(position, 0, 1), uv, {1, 1, 1, opacity}};
    }

    static Corner Mix(const Corner& from, const Corner& to, float share) {
        return {glm::mix(from.position, to.position, share), glm::mix(from.uv, to.uv, share),
                glm::mix(from.tint, to.tint, share)};
    }
};

struct VerticalGradient {
    Color top;
    Color bottom;

    FIELDS(top, bottom)
};

/// A convex piece of a sprite.
class Polygon {
public:
    /// A quad, and one more corner for each cut that fills, shines, masks and the camera can make.
    static constexpr std::size_t kMostCorners = 24;
    static constexpr Rect kWholeSprite{{0, 0}, {1, 1}};

    Polygon(std::initializer_list<Corner> corners) : corners(corners) {}
    explicit Polygon(const Rect& rect, const Rect& uv = kWholeSprite);

    /// Keeps the part where `height`, a linear function of the position, is not negative.
    template <std::invocable<const Vec4&> Height>
    void Cut(Height height) {
        std::array<float, kMostCorners> heights;
        bool isWhole = true;
        for (std::size_t index = 0; index < corners.size(); ++index) {
            heights[index] = height(corners[index].position);
            isWhole &= heights[index] >= 0;
        }
        if (!isWhole) KeepAboveZero(heights);
    }
    /// For a polygon that lies flat: keeps the side of the line through `point` that `inward` points to.
    void Cut(Vec2 point, Vec2 inward);

    /// Tints the corners by where they lie between the heights `bottom` and `top`.
    void Shade(const VerticalGradient& gradient, float bottom, float top);

    bool IsEmpty() const { return corners.size() < 3; }

    boost::container::static_vector<Corner, kMostCorners> corners;

private:
    void KeepAboveZero(std::span<const float> heights);
};

}  // namespace engine
