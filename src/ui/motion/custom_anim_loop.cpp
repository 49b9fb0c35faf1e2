/*
 * Counts a timer down and plays the clip again whenever it has run out.
 */
#include "ui/motion/custom_anim_loop.h"

#include "engine/animation/animator.h"

namespace Scripts {

REGISTER_CLASS(CustomAnimLoop);

void CustomAnimLoop::Update() {
    if (timer > 0) {
        timer -= Time::Delta();
        return;
    }
    const auto animator = node->Get<Animator>();
    // A clip of 2 seconds with a delay of 1 starts about every 3 seconds; adding takes the
    // overshoot off the next wait.
    timer += animator->Length(anim) + delay;
    animator->Play(anim, {.loop = false});
}

}  // namespace Scripts
