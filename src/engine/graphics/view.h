#pragma once

#include <optional>

#include "engine/base/math.h"

namespace engine {

/// A line of sight. One step along `direction` is one world unit further in front of the eye.
struct Ray {
    Vec3 origin;
    Vec3 direction;

    Vec3 At(float depth) const { return origin + direction * depth; }
};

/// How the world falls on the screen, for one pose of a camera. The default is that of overlay canvases, whose world
/// coordinates are screen coordinates.
struct View {
    static constexpr float kUnlimited = 1e9f;

    Vec3 eye{};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
    /// The screen point that the eye looks at.
    Vec2 center{};
    /// Screen pixels for each world unit; in perspective, at a depth of one unit.
    float zoom = 1;
    bool isPerspective = false;
    float nearClip = -kUnlimited;
    float farClip = kUnlimited;

    float DepthOf(Vec3 world) const { return glm::dot(world - eye, forward); }
    float UnitsPerPixelAt(float depth) const { return (isPerspective ? depth : 1) / zoom; }

    /// Gives x and y that are screen coordinates once divided by w, and the depth as z.
    Mat4 Projection() const;
    /// The z of the result is the depth.
    Vec3 ToScreen(Vec3 world) const;
    /// The box on the screen around a rectangle in the xy plane of a space.
    Rect ToScreen(const Rect& rect, const Mat4& localToWorld) const;
    Ray RayThrough(Vec2 screenPoint) const;
    /// Where the line of sight meets the xy plane of a space, in that space. Nothing when it is seen edge on.
    std::optional<Vec2> ToPlane(Vec2 screenPoint, const Mat4& localToWorld) const;
};

}  // namespace engine
