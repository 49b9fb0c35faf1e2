/*
 * Flips a switch, slides its knob and reports the new state. The background sprite changes only
 * when the slide is complete.
 */
#include "ui/controls/ui_toggle.h"

namespace Scripts {

REGISTER_CLASS(UIToggle);

void UIToggle::Toggle() {
    state = !state;
    // A track 100 wide with a knob 40 wide gives a travel of 60.
    const float travel = backImage->node->SizeDelta().x - slideButton->SizeDelta().x;
    KillTweens(slideButton);
    toggleTransition.SlideX(slideButton, state ? travel : 0).OnComplete(this, [this] {
        backImage->sprite = state ? backSpriteOn : backSpriteOff;
    });
    onToggle(state);
}

void UIToggle::Toggle(bool on) {
    // Setting the state it already has raises no event.
    if (on != state) Toggle();
}

void UIToggle::OnPointerClick(const PointerEvent&) {
    Toggle();
    sound.Play();
}

}  // namespace Scripts
