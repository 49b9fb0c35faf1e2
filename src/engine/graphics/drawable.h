#pragma once

#include <vector>

#include "engine/data/fields.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace engine {

class Painter;

/// A component that is seen. Under a canvas it is drawn in the order of the tree. Anywhere else the cameras that see
/// its node's layer draw it: by sorting order, then from far to near, then in the order of the tree.
class Drawable : public Component {
public:
    int sortingOrder = 0;
    /// Whether masks above it cut it.
    bool maskable = true;

    FIELDS(sortingOrder, maskable)

    /// Runs only when somebody looks, which in a run without a window is hardly ever, so it must not change the game.
    virtual void Draw(Painter& painter) const = 0;
    /// What the asset loader gets ready before it hands the template over.
    virtual std::vector<Sprite> Sprites() const { return {}; }
};

}  // namespace engine
