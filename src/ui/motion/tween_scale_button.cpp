/*
 * Scales the target down on a press, and back to 1 once both the press tween and the hold are
 * over.
 */
#include "ui/motion/tween_scale_button.h"

namespace Scripts {

REGISTER_CLASS(TweenScaleButton);

void TweenScaleButton::OnPointerDown(const PointerEvent&) {
    down = true;
    KillTweens(Target());
    tweener = transition.Scale(Target(), scale);
}

void TweenScaleButton::Release() {
    // Both a pointer release and a disabling end up here, and the exchange lets only the first of
    // them answer a press.
    if (!std::exchange(down, false)) return;
    if (tweener) {
        tweener.OnComplete(this, [this] { ScaleUp(); });
    } else {
        ScaleUp();
    }
}

void TweenScaleButton::ScaleUp() { transition.Scale(Target(), 1); }

}  // namespace Scripts
