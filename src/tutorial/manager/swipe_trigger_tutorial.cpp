/*
 * Adds up the vertical pixels of a drag and switches between the slot machine and the village once
 * they exceed the sensitivity. OnDrag picks the direction, and Swipe checks it against the current
 * screen before it acts.
 */
#include "tutorial/manager/swipe_trigger_tutorial.h"

#include "ui/screens/ui_manager.h"
#include "ui/triggers/swipe_trigger.h"

namespace Scripts {

Ref<Swipe_trigger_Tutorial> Swipe_trigger_Tutorial::Find() {
    return UIManager::Instance().RootCanvasTransform->Get<Swipe_trigger_Tutorial>();
}

Guard Swipe_trigger_Tutorial::Suspend() {
    const auto trigger = Find();
    if (!trigger) return {};
    trigger->SetEnabled(false);
    return Finally([trigger] { trigger->SetEnabled(true); });
}

void Swipe_trigger_Tutorial::Init(const Ref<Swipe_Trigger>& swipe_Trigger, std::function<void()> endTutorial) {
    if (swipe_Trigger) sensitivity = swipe_Trigger->sensitivity;
    endTutorialCallback = std::move(endTutorial);
}

void Swipe_trigger_Tutorial::OnDrag(const PointerEvent& event) {
    // The press itself may have gone to a button.
    if (event.isDragStart) tension = 0;
    // A switch would be refused now, and the lesson would end without it.
    if (UIManager::Instance().hasTransition) return;

    tension += event.delta.y;
    // With a sensitivity of 500, steps of 300 and 250 add up to 550 and trigger the swipe, while
    // exactly 500 does not.
    if (tension > sensitivity) Swipe(UIScreen::Slotmachine, UIScreen::Village);
    if (tension < -sensitivity) Swipe(UIScreen::Village, UIScreen::Slotmachine);
}

void Swipe_trigger_Tutorial::Swipe(UIScreen from, UIScreen to) {
    // Reset even if the screen does not fit, so a further swipe needs the full distance again.
    tension = 0;
    if (UIManager::Instance().currentScreen != from) return;
    // Emptied before the call, so the callback cannot run twice.
    if (const auto endTutorial = std::exchange(endTutorialCallback, nullptr)) endTutorial();
    UIManager::Instance().SwitchScreen(to);
}

}  // namespace Scripts
