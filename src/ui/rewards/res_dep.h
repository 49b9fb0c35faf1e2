#pragma once

#include "core/prelude.h"

namespace Scripts {

/// A length made of pixels and a share of the screen.
struct ResDepValue {
    float pixelValue = 0;
    float screenValue = 0;
    FIELDS(pixelValue, screenValue)

    float GetValue(float screenSize) const { return pixelValue + screenValue * screenSize; }
};

/// A point made of pixels and a share of the screen.
struct ResDepVector {
    Vec2 pixelValue{0};
    Vec2 screenValue{0};
    FIELDS(pixelValue, screenValue)

    ResDepValue GetX() const { return {pixelValue.x, screenValue.x}; }
    ResDepValue GetY() const { return {pixelValue.y, screenValue.y}; }
    Vec2 GetPoint(Vec2 screenSize) const { return pixelValue + screenValue * screenSize; }
};

}  // namespace Scripts
