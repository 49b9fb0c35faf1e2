#pragma once

#include "core/prelude.h"
#include "engine/graphics/bounds.h"

namespace engine {
class Camera;
}

namespace Scripts {

namespace TransformExtension {

/// The world box around every sprite on or below the node, inactive ones included; its position when there is none.
Bounds GetBounds(const Ref<Node>& root);

/// Puts the node and all below it on a layer.
void ApplyLayer(const Ref<Node>& root, int layer);

}  // namespace TransformExtension

namespace BoundsExtension {

/// The screen rectangle in which the camera sees a world box.
Rect GetRectangle(const Bounds& bounds, const Ref<Camera>& camera);

}  // namespace BoundsExtension
}  // namespace Scripts
