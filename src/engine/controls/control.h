#pragma once

#include "engine/input/pointer_handler.h"
#include "engine/scene/node.h"

namespace engine {

/// Something the player operates. It takes presses and clicks even while it cannot be used, so they reach nothing
/// behind it.
class Control : public Component, public PointerHandler {
public:
    bool interactable = true;
    FIELDS(interactable)

    /// Whether it is running, interactable, and in no group that forbids it.
    bool IsInteractable() const;
    bool IsPressed() const { return isPressed; }

    /// Does what a click does, if the control can be used.
    void Press();

    void OnPointerDown(const PointerEvent&) override { isPressed = IsInteractable(); }
    void OnPointerUp(const PointerEvent&) override { isPressed = false; }
    void OnPointerClick(const PointerEvent&) override { Press(); }

protected:
    virtual void Activate() = 0;
    void OnDisable() override { isPressed = false; }

private:
    bool isPressed = false;
};

}  // namespace engine
