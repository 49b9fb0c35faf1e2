#pragma once

#include "ui/toolkit.h"

namespace Scripts {

/// A sliding switch. It starts off, so author it with the knob at x 0.
class UIToggle : public Component, public PointerHandler {
public:
    TweenTransition toggleTransition;
    InGameSoundSource sound;
    Ref<Node> slideButton;
    Ref<Image> backImage;
    Sprite backSpriteOn;
    Sprite backSpriteOff;
    FIELDS(toggleTransition, sound, slideButton, backImage, backSpriteOn, backSpriteOff)

    /// Told the new state as the knob starts to move.
    Event<bool> onToggle;

    bool State() const { return state; }
    void Toggle();
    void Toggle(bool on);

    void OnPointerClick(const PointerEvent&) override;

private:
    bool state = false;
};

}  // namespace Scripts
