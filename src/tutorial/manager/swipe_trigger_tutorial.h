#pragma once

#include "core/prelude.h"
#include "engine/input/pointer_handler.h"
#include "ui/screens/ui_screen.h"

namespace Scripts {

class Swipe_Trigger;

/// Stands in for the regular swipe while the tool buttons are locked. It knows only the way between the village and
/// the slot machine.
class Swipe_trigger_Tutorial : public Component, public PointerHandler {
public:
    /// How many pixels make a swipe.
    float sensitivity = 500;

    /// The one on the root canvas; empty while the tool buttons are free.
    static Ref<Swipe_trigger_Tutorial> Find();
    /// Turns that one off for as long as the guard lives.
    static Guard Suspend();

    /// Either may be empty. The callback runs once, just before the next swipe switches the screen.
    void Init(const Ref<Swipe_Trigger>& swipe_Trigger, std::function<void()> endTutorial);

    void OnPointerDown(const PointerEvent& /*event*/) override { tension = 0; }
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& /*event*/) override { tension = 0; }

private:
    void Swipe(UIScreen from, UIScreen to);

    /// Upward pixels of the present drag.
    float tension = 0;
    std::function<void()> endTutorialCallback;
};

}  // namespace Scripts
