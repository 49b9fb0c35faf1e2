#pragma once

#include "engine/input/pointer_handler.h"
#include "ui/motion/tween_transition.h"

namespace Scripts {

/// Scales a button while it is held. Even the quickest tap plays the whole press before the release.
class TweenScaleButton : public Component, public PointerHandler {
public:
    TweenTransition transition;
    /// The button's own node when empty.
    Ref<Node> overrideTarget;
    Vec3 scale{0.9f};
    FIELDS(transition, overrideTarget, scale)

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { Release(); }

    void ScaleUp();

protected:
    // A disabled component hears no more of the pointer, and the button must not stay pressed.
    void OnDisable() override { Release(); }

private:
    Ref<Node> Target() const { return overrideTarget ? overrideTarget : node; }
    void Release();

    Tween tweener;
    bool down = false;
};

}  // namespace Scripts
