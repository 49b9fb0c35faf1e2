/*
 * Finds the graphic in front at a screen point by asking what a stage shows, last item first. What
 * is seen with no camera is tried first, then each camera from the last of the list back; the
 * first hit ends the search.
 */
#include "engine/canvas/raycast.h"

#include <algorithm>

#include "engine/canvas/graphic.h"
#include "engine/graphics/stage.h"

namespace engine {
namespace {

bool CatchesPointer(const Stage::Item& item, const View& view, Vec2 screenPoint) {
    const auto* graphic = dynamic_cast<const Graphic*>(item.drawable);
    if (!item.canBeHit || !graphic || !graphic->raycastTarget || !item.clip.Contains(screenPoint)) return false;
    // The clip is tested with the screen point, but the rectangle in the graphic's own plane, so a
    // turned graphic catches the pointer only within its real outline. No point on the plane
    // counts as a miss.
    const auto local = view.ToPlane(screenPoint, graphic->node->WorldMatrix());
    return local && graphic->node->LocalRect().Contains(*local);
}

Ref<Node> RaycastThrough(const Stage& stage, const Camera* camera, Vec2 screenPoint) {
    const View view = camera ? camera->GetView() : View();
    const auto items = stage.SeenBy(camera);
    const auto hit = std::find_if(items.rbegin(), items.rend(),
                                  [&](const Stage::Item& item) { return CatchesPointer(item, view, screenPoint); });
    return hit != items.rend() ? hit->drawable->node : nullptr;
}

}  // namespace

Ref<Node> Raycast(Vec2 screenPoint) {
    const Stage stage;
    Ref<Node> hit = RaycastThrough(stage, nullptr, screenPoint);
    for (auto cameras = Camera::All(); !hit && !cameras.empty(); cameras.pop_back()) {
        hit = RaycastThrough(stage, cameras.back().Get(), screenPoint);
    }
    return hit;
}

}  // namespace engine
