/*
 * Lays a sprite out around its node's origin and draws it in slices. Draw and WorldBounds start
 * from the same unflipped rect and apply flips through the matrix, so both mirror alike.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/data/reflection.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/shapes.h"
#include "engine/scene/node.h"

namespace engine {

REGISTER_CLASS(SpriteRenderer);

Bounds SpriteRenderer::WorldBounds() const {
    const Rect rect = UnflippedRect();
    const Mat4 space = FlippedSpace();
    const auto corner = [&](Vec2 share) { return Vec3(space * Vec4(rect.min + share * rect.size, 0, 1)); };
    return Bounds::Around({corner({0, 0}), corner({1, 0}), corner({0, 1}), corner({1, 1})});
}

void SpriteRenderer::Draw(Painter& painter) const {
    // An empty sprite with a size is still drawn, as a plain fill.
    if (!sprite && !size) return;
    if (flipX || flipY) painter.SetSpace(FlippedSpace());
    const Brush brush{color, additive, saturation};
    Slice(sprite, UnflippedRect(), 1, [&](const Polygon& piece) { painter.Draw(sprite, piece, brush); });
}

Rect SpriteRenderer::UnflippedRect() const {
    const Vec2 extent = size.value_or(sprite.Size());
    // A pivot of (0.5, 0) and an extent of 100 by 40 start the rect at (-50, 0).
    return {-sprite.Frame().pivot * extent, extent};
}

Mat4 SpriteRenderer::FlippedSpace() const {
    Mat4 space = node->WorldMatrix();
    // Negating an axis mirrors the picture about the node's origin, where the pivot lies.
    if (flipX) space[0] = -space[0];
    if (flipY) space[1] = -space[1];
    return space;
}

}  // namespace engine
