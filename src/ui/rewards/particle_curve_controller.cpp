/*
 * Eases `smoothedValue` towards `value` on each update, then derives particle sizes, emission
 * rates and node positions from it through their dependences.
 */
#include "ui/rewards/particle_curve_controller.h"

namespace Scripts {

REGISTER_CLASS(ParticleCurveController);

void ParticleCurveController::Update() {
    // With a softness of 5, a frame of 0.02 s closes a tenth of the gap. The clamp keeps a long
    // frame from overshooting, and a softness of 0 follows at once.
    smoothedValue = softness == 0 ? value : Mix(smoothedValue, value, Clamp01(softness * Time::Delta()));
    for (const auto& dependence : StartSize) dependence.target->size = dependence.At(smoothedValue);
    for (const auto& dependence : RateOverTime) dependence.target->rate = dependence.At(smoothedValue);
    for (const auto& dependence : PositionX) MoveAlong(0, dependence);
    for (const auto& dependence : PositionY) MoveAlong(1, dependence);
}

void ParticleCurveController::MoveAlong(int axis, const PositionDependence& dependence) const {
    const auto moved = dependence.target->node;
    Vec2 position = moved->AnchoredPosition();
    // The other axis keeps its present value, so PositionX and PositionY can drive the same node.
    position[axis] = dependence.startPos + dependence.At(smoothedValue);
    moved->SetAnchoredPosition(position);
}

}  // namespace Scripts
