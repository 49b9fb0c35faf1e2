#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/graphics/bounds.h"

namespace engine {

/// Shows a sprite in the world, with its pivot on the node and one unit for each of its logical pixels.
class SpriteRenderer final : public Graphic {
public:
    Sprite sprite;
    /// Another size than the sprite's own; its borders keep theirs.
    std::optional<Vec2> size;
    bool flipX = false;
    bool flipY = false;

    FIELDS_AFTER(Graphic, sprite, size, flipX, flipY)

    /// Holds for an inactive node too.
    Bounds WorldBounds() const;

    void Draw(Painter& painter) const override;
    std::vector<Sprite> Sprites() const override { return {sprite}; }

private:
    Rect UnflippedRect() const;
    Mat4 FlippedSpace() const;
};

}  // namespace engine
