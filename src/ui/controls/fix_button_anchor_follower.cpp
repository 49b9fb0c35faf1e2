#include "ui/controls/fix_button_anchor_follower.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/coordinates.h"
#include "engine/graphics/camera.h"

namespace Scripts {

REGISTER_CLASS(FixButtonAnchorFollower);
REGISTER_CLASS(RaycastPaddingHelper);

void FixButtonAnchorFollower::LateUpdate() {
    if (!followRoot) return;
    // The camera may have moved in this frame without the canvas having caught up yet.
    Canvas::RootOf(*node)->Fit();
    const Vec2 onScreen = Camera::Main()->WorldToScreenPoint(followRoot->Position());
    node->SetLocalPosition(Vec3(ScreenToLocal(*node->Parent(), onScreen), 0));
}

}  // namespace Scripts
