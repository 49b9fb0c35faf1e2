/*
 * Gives the engine its short names for vector types, plus small value types for rectangles and
 * colours and the blending they share.
 */
#pragma once

#include <algorithm>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
using Quat = glm::quat;

/// An axis-aligned rectangle, y up.
struct Rect {
    Vec2 min{0};
    Vec2 size{0};

    // Takes opposite corners in any order: (5, 1) and (2, 3) give min (2, 1) and size (3, 2).
    static Rect Between(Vec2 a, Vec2 b) { return {glm::min(a, b), glm::abs(b - a)}; }

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    // All four edges count as inside, so a point on the border between two touching rectangles is
    // in both.
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= Max().x && point.y <= Max().y;
    }
    bool operator==(const Rect&) const = default;
};

/// Straight (not premultiplied) colour with channels from 0 to 1; white by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Works channel by channel, so white leaves the other colour unchanged and alphas multiply
    // too.
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Not clamped, so that eases may overshoot.
template <class T>
T Mix(const T& from, const T& to, float t) {
    // With t = 1.5, mixing 2 and 4 gives 5.
    return from + (to - from) * t;
}

inline Color Mix(const Color& from, const Color& to, float t) {
    return {Mix(from.r, to.r, t), Mix(from.g, to.g, t), Mix(from.b, to.b, t), Mix(from.a, to.a, t)};
}

}  // namespace engine
