#pragma once

#include "ui/effects/add_cam_manager.h"

namespace Scripts {

/// An effect camera, borrowed for as long as this lives, that looks straight at its stage from `distance`.
class EffectStage {
public:
    EffectStage(int layer, LayerMask cullingMask, float distance);

    /// A pooled copy of the template in the middle of the stage, with the template's rotation and scale.
    Ref<Node> Place(const Ref<Node>& source) const;
    /// The point of the stage that is seen at a point of the screen.
    Vec3 PointUnder(Vec2 screenPoint) const;

private:
    std::shared_ptr<AddCamManager::AdditionalCamera> camera;
    float distance;
    Guard loan;
};

}  // namespace Scripts
