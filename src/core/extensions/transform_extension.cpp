/*
 * Measures node trees and sets their layer: GetBounds merges the sprites' world boxes, ApplyLayer
 * recurses through the children, and GetRectangle projects a world box onto the screen.
 */
#include "core/extensions/transform_extension.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"

namespace Scripts {

Bounds TransformExtension::GetBounds(const Ref<Node>& root) {
    const auto renderers = root->GetAllInChildren<SpriteRenderer>(true);
    // Starting from the first sprite's box keeps the root's own position out of the result when
    // there are sprites.
    auto bounds = renderers.empty() ? Bounds::Around({root->Position()}) : renderers.front()->WorldBounds();
    for (const auto& renderer : renderers) bounds.Encapsulate(renderer->WorldBounds());
    return bounds;
}

void TransformExtension::ApplyLayer(const Ref<Node>& root, int layer) {
    root->layer = layer;
    for (const auto& child : root->ChildList()) ApplyLayer(child, layer);
}

Rect BoundsExtension::GetRectangle(const Bounds& bounds, const Ref<Camera>& camera) {
    const View view = camera->GetView();
    auto seen = Bounds::Around({view.ToScreen(bounds.Center())});
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of `corner` choose min or max on each axis: 5 is binary 101, which gives (1, 0,
        // 1), the max of x and z and the min of y.
        const Vec3 side(corner & 1, corner >> 1 & 1, corner >> 2);
        seen.Encapsulate(Bounds::Around({view.ToScreen(bounds.min + bounds.Size() * side)}));
    }
    return Rect::Between(seen.min, seen.max);
}

}  // namespace Scripts
