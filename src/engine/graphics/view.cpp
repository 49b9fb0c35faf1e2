/*
 * Converts between world and screen for one camera pose. The projection is built from the pose at
 * each call, and the way back goes through a ray that inverts the same zoom and center.
 */
#include "engine/graphics/view.h"

#include <cmath>
#include <optional>

#include "engine/graphics/bounds.h"

namespace engine {

Mat4 View::Projection() const {
    const auto distanceAlong = [this](Vec3 axis) { return Vec4(axis, -glm::dot(axis, eye)); };
    const Vec4 depth = distanceAlong(forward);
    const Vec4 divisor = isPerspective ? depth : Vec4(0, 0, 0, 1);
    // The rows are written out and transposed because glm stores columns. Adding `center` times
    // the divisor makes it survive the division: with zoom 100 and center 400, a point 2 to the
    // right at depth 4 gives (200 + 1600) / 4 = 450.
    return glm::transpose(Mat4(distanceAlong(right) * zoom + divisor * center.x,
                               distanceAlong(up) * zoom + divisor * center.y, depth, divisor));
}

Vec3 View::ToScreen(Vec3 world) const {
    const Vec4 projected = Projection() * Vec4(world, 1);
    return {projected.w != 0 ? Vec2(projected) / projected.w : center, projected.z};
}

Rect View::ToScreen(const Rect& rect, const Mat4& localToWorld) const {
    const auto project = [&](Vec2 share) {
        return ToScreen(Vec3(localToWorld * Vec4(rect.min + share * rect.size, 0, 1)));
    };
    const Bounds box = Bounds::Around({project({0, 0}), project({1, 0}), project({0, 1}), project({1, 1})});
    return Rect::Between(box.min, box.max);
}

Ray View::RayThrough(Vec2 screenPoint) const {
    const Vec2 offset = (screenPoint - center) / zoom;
    const Vec3 sideways = right * offset.x + up * offset.y;
    return isPerspective ? Ray{eye, forward + sideways} : Ray{eye + sideways, forward};
}

std::optional<Vec2> View::ToPlane(Vec2 screenPoint, const Mat4& localToWorld) const {
    const Ray ray = RayThrough(screenPoint);
    const glm::mat3 axes(Vec3(localToWorld[0]), Vec3(localToWorld[1]), -ray.direction);
    if (!std::isnormal(glm::determinant(axes))) return std::nullopt;
    // Solves origin + t * direction = corner + x * xAxis + y * yAxis for x, y and t; t is dropped.
    return Vec2(glm::inverse(axes) * (ray.origin - Vec3(localToWorld[3])));
}

}  // namespace engine
