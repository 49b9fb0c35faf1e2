/*
 * Turns the control's state into one of three looks once per LateUpdate. Show then applies only
 * the step from the old look to the new one, so nothing is written while the look stays the same.
 */
#include "engine/controls/button.h"

#include "engine/canvas/canvas_group.h"
#include "engine/data/reflection.h"

namespace engine {

REGISTER_CLASS(Button);

void Button::LateUpdate() { Show(!interactable ? Look::Disabled : IsPressed() ? Look::Pressed : Look::Normal); }

void Button::OnDisable() {
    Control::OnDisable();
    // The base class has cleared the pressed flag, but the sunken content and the sprite are put
    // back only by Show.
    if (look == Look::Pressed) Show(Look::Normal);
}

Sprite Button::SpriteFor(Look of) const {
    if (of == Look::Pressed && pressedSprite) return pressedSprite;
    if (of == Look::Disabled && disabledSprite) return disabledSprite;
    return normalSprite;
}

void Button::Show(Look newLook) {
    const auto oldLook = std::exchange(look, newLook);
    if (oldLook == look) return;
    if (face) {
        // A sprite that the game has put there in the meantime is the new normal one.
        if (oldLook == Look::Normal || face->sprite != SpriteFor(oldLook)) normalSprite = face->sprite;
        face->sprite = SpriteFor(look);
    }
    if (!content) return;
    const auto depth = [this](Look of) { return Vec2(0, of == Look::Pressed ? -pressDepth : 0); };
    // Moves by the difference, so a position set by others is kept: at depth 8, pressing takes 8
    // off y and releasing adds it again.
    content->SetAnchoredPosition(content->AnchoredPosition() - depth(oldLook) + depth(look));
    if (oldLook == Look::Disabled || look == Look::Disabled) {
        content->GetOrAdd<CanvasGroup>()->alpha = look == Look::Disabled ? disabledAlpha : 1;
    }
}

}  // namespace engine
