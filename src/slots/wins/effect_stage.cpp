/*
 * Borrows a camera on construction and places pooled copies of effects under its root; the guard
 * holds the callback that returns the camera.
 */
#include "slots/wins/effect_stage.h"

#include "core/pool/dynamic_pool.h"

namespace Scripts {

EffectStage::EffectStage(int layer, LayerMask cullingMask, float distance)
    : camera(AddCamManager::Instance().Get(layer, cullingMask, {-distance, 0}, false, true)),
      distance(distance),
      loan([lender = Ref<AddCamManager>(&AddCamManager::Instance()), lent = camera] { lender->Return(lent); }) {}

Ref<Node> EffectStage::Place(const Ref<Node>& source) const {
    const auto instance = DynamicPool::Instance().Get(source, camera->root);
    instance->SetLocalEuler(source->LocalEuler());
    instance->SetLocalScale(source->LocalScale());
    // Follows Get, so that the new copy takes the layer too.
    camera->ApplyLayerToAllChilds();
    return instance;
}

Vec3 EffectStage::PointUnder(Vec2 screenPoint) const {
    return camera->camera->ScreenToWorldPoint({screenPoint, distance});
}

}  // namespace Scripts
