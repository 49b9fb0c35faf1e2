/*
 * Sets the starting scale first, then runs the fade and the scaling side by side and returns a
 * wait in whole milliseconds: 0.25 seconds become 250.
 */
#include "village/pets/scale_and_fade_tween.h"

#include "core/async/awaiters.h"

namespace Scripts {

Task<> ScaleAndFadeTween::Appear(const Ref<Graphic>& target, Vec3 fromScale) const {
    target->node->SetLocalScale(fromScale);
    return Run(target, 1, Vec3(1));
}

Task<> ScaleAndFadeTween::Run(const Ref<Graphic>& target, float alpha, Vec3 scale) const {
    fadeTween.Fade(target, alpha);
    scaleTween.Scale(target->node, scale);
    return Awaiters::DelayMiliseconds(static_cast<int>(std::max(fadeTween.length(), scaleTween.length()) * 1000));
}

}  // namespace Scripts
