#pragma once

#include "engine/base/math.h"

namespace engine {

/// An axis-aligned box.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    /// There must be at least one point.
    static Bounds Around(std::initializer_list<Vec3> points) {
        Bounds box{*points.begin(), *points.begin()};
        for (const Vec3& point : points) box.Encapsulate({point, point});
        return box;
    }

    Vec3 Center() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }

    void Encapsulate(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
};

/// Rectangles that only touch do not overlap.
inline bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.min.x + b.size.x && b.min.x < a.min.x + a.size.x && a.min.y < b.min.y + b.size.y &&
           b.min.y < a.min.y + a.size.y;
}

/// Has no area when they do not overlap.
inline Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    return {min, glm::max(glm::min(a.Max(), b.Max()) - min, 0.0f)};
}

}  // namespace engine
