#pragma once

#include "core/prelude.h"
#include "engine/tween/ease.h"

namespace Scripts {

/// A cubic Bézier curve from `a` to `d` that can be walked at an even pace.
struct SplineSegment2D {
    Vec2 a, b, c, d;
    float length = 0;
    /// From a share of the length to the curve's parameter.
    Curve lengthCurve;

    SplineSegment2D(Vec2 a, Vec2 b, Vec2 c, Vec2 d);
    /// Directions are half turns clockwise from up. The handles are `tangentScale` times the ends' distance long.
    SplineSegment2D(Vec2 a, float tanA, Vec2 d, float tanD, float tangentScale);

    /// Measures the curve in `accuracy` straight steps.
    float CalculateLength(int accuracy);
    Vec2 Evaluate(float t) const;
    /// The point at a share of the length.
    Vec2 EvaluateNormalized(float u) const { return Evaluate(lengthCurve.Evaluate(u)); }
};

}  // namespace Scripts
