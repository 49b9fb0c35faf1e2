#pragma once

#include "engine/graphics/drawable.h"

namespace engine {

/// A tinted drawable. On a canvas its node's rectangle can catch the pointer, whether or not anything shows.
class Graphic : public Drawable {
public:
    Color color;
    /// 0 is grey and 1 full colour.
    float saturation = 1;
    /// Adds light instead of covering what lies behind.
    bool additive = false;
    bool raycastTarget = false;

    FIELDS_AFTER(Drawable, color, saturation, additive, raycastTarget)
};

}  // namespace engine
