/*
 * Models one cubic Bezier segment and measures it on construction. CalculateLength walks the curve
 * in short chords and builds lengthCurve, which maps the share of the length travelled to the
 * parameter t that Evaluate takes. Equal steps in that share therefore give nearly equal steps
 * along the curve.
 */
#include "village/map/spline_segment_2d.h"

#include <numbers>

namespace Scripts {
namespace {

constexpr int kSplineAccuracy = 20;

// Directions are in half turns: 0 points along +y, 0.5 along +x and 1 along -y.
Vec2 SplineHandle(float direction, float length) {
    const float angle = std::numbers::pi_v<float> * direction;
    return length * Vec2(std::sin(angle), std::cos(angle));
}

}  // namespace

SplineSegment2D::SplineSegment2D(Vec2 a, Vec2 b, Vec2 c, Vec2 d) : a(a), b(b), c(c), d(d) {
    CalculateLength(kSplineAccuracy);
}

// Both directions are those of travel, so the handle at the end is subtracted. From (0, 0) to (0,
// 300) with directions 0 and a scale of 1/3, the handles lie at (0, 100) and (0, 200).
SplineSegment2D::SplineSegment2D(Vec2 a, float tanA, Vec2 d, float tanD, float tangentScale)
    : SplineSegment2D(a, a + SplineHandle(tanA, glm::distance(a, d) * tangentScale),
                      d - SplineHandle(tanD, glm::distance(a, d) * tangentScale), d) {}

float SplineSegment2D::CalculateLength(int accuracy) {
    std::vector<Curve::Key> keys{{0, 0, 0, 0}};
    length = 0;
    for (int step = 1; step <= accuracy; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(accuracy);
        const float stride = glm::distance(Evaluate(keys.back().value), Evaluate(t));
        // A second key at the same length could make the slope below divide by zero. The next
        // chord starts from the last key kept, so nothing is lost.
        if (stride == 0) continue;
        length += stride;
        keys.push_back({length, t, 0, 0});
    }
    // All the sampled points coincide; lengthCurve stays as it was, since the keys can't be scaled
    // to a length of 0.
    if (length == 0) return 0;

    for (auto& key : keys) key.time /= length;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto& before = keys[i == 0 ? i : i - 1];
        const auto& after = keys[std::min(i + 1, keys.size() - 1)];
        // The slope between both neighbours, or towards the only one at either end. Neighbours at
        // shares 0.2 and 0.4 with t of 0.3 and 0.5 give 1.
        keys[i].slopeIn = keys[i].slopeOut = (after.value - before.value) / (after.time - before.time);
    }
    lengthCurve = Curve(std::move(keys));
    return length;
}

Vec2 SplineSegment2D::Evaluate(float t) const {
    t = Clamp01(t);
    const Vec2 middle = Mix(b, c, t);
    // Repeated mixing of neighbouring points; at t = 0.5 it comes to (a + 3b + 3c + d) / 8.
    return Mix(Mix(Mix(a, b, t), middle, t), Mix(middle, Mix(c, d, t), t), t);
}

}  // namespace Scripts
