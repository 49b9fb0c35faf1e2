/*
 * Listens to the animator on its node and turns each clip event into the sounds, node switches and
 * code listed under its name.
 */
#include "ui/motion/anim_event_catcher.h"

#include "engine/animation/animator.h"

namespace Scripts {

REGISTER_CLASS(AnimEventCatcher);

void AnimEventCatcher::Awake() { node->Get<Animator>()->onEvent.Add(this, &AnimEventCatcher::AnimAction); }

void AnimEventCatcher::AnimAction(const std::string& argument) {
    Callback(argument);
    for (const auto& entry : actions) {
        if (entry.name != argument) continue;
        if (entry.sound) entry.sound->Play();
        for (const auto& shown : entry.activate) shown->SetActive(true);
        // Comes after the activation, so a node in both lists ends up inactive.
        for (const auto& hidden : entry.deactivate) hidden->SetActive(false);
        entry.action();
    }
}

}  // namespace Scripts
