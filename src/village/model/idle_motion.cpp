/*
 * Moves a node along a sine wave around the position read in Start, computing each frame from
 * `home` and the total age, so offsets never pile up.
 */
#include "village/model/idle_motion.h"

#include <numbers>

namespace Scripts {

REGISTER_CLASS(IdleMotion);

void IdleMotion::Start() { home = node->AnchoredPosition(); }

void IdleMotion::Update() {
    age += Time::Delta();
    const float swing = std::sin(2 * std::numbers::pi_v<float> * (age / period + phase));
    node->SetAnchoredPosition(home + sway * swing);
    node->SetLocalAngle(spin * age + rock * swing);
}

}  // namespace Scripts
