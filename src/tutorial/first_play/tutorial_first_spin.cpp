/*
 * Stages one lesson at the slot machine as a single coroutine: a pause, a popup with highlights
 * and a finger, a wait for the spin button's click, then the clearing up. The machine's own spin
 * callbacks are subscribed only after that click has been consumed. The in-progress flag is set at
 * the start and not cleared here, so an object that has run once is no longer valid.
 */
#include "core/async/button_awiter.h"
#include "core/logging/logger.h"
#include "slots/slot_machine_widget.h"
#include "tutorial/manager/swipe_trigger_tutorial.h"
#include "tutorial/tutorial_manager.h"
#include "ui/screens/ui_manager.h"
#include "ui/toolkit.h"

namespace Scripts {

/// Introduces the spin button, whose first click wakes the machine without spinning it. The finger that it starts keeps
/// inviting spins to the end of the first-play tutorial.
class TutorialFirstSpin : public TutorialBehaviour {
public:
    Ref<Node> firstSpinPopup;
    TweenTransition popupUpscale, popupDownscale;
    float timeToFirstShow = 2, timeToShow = 2;
    Vec2 fingerOffsetFromCenter{0};
    FIELDS_AFTER(TutorialBehaviour, firstSpinPopup, popupUpscale, popupDownscale, timeToFirstShow, timeToShow,
                 fingerOffsetFromCenter)

    bool IsValid() override { return !IsFinished(mandatoryTutorialKey) && !isTutorialInProgress; }

private:
    static constexpr float kArrivalSeconds = 1;

    Task<> Process() override {
        isTutorialInProgress = true;
        // Lives until the coroutine ends, so the tutorial swipe stays off through the closing wait
        // too. Without such a swipe the guard is empty.
        const auto swipeLock = Swipe_trigger_Tutorial::Suspend();
        co_await Delay(kArrivalSeconds);
        Logger::Log("First Spin Tutorial Started!");
        Report("FTUE_spin", 2);

        const auto machine = SlotMachine_Widget::Find();
        const auto popup = TakeFromPool(firstSpinPopup, UIManager::Instance().RootCanvasTransform);
        // Not awaited: the highlights and the finger start while the popup is still growing.
        PopUp(popup, popupUpscale);
        TutorialManager::Instance().BeginElementHighlight(machine->spinButton->node);
        TutorialManager::Instance().BeginElementHighlight(machine->slotsCanvasRect);
        StartShowSpinFinger(timeToFirstShow, timeToShow, fingerOffsetFromCenter);
        co_await ButtonAwiter(machine->spinButton);

        PopDownIntoPool(popup, popupDownscale);
        TutorialManager::Instance().EndElementHighlight();
        // Must follow the awaited click, or that same click could already reach the spin
        // callbacks.
        machine->TrySubscribeButtonSpinCallbacks();
        co_await WaitUntil([] { return !UIManager::Instance().hasTransition; });
        Logger::Log("First Spin Tutorial Finished!");
    }

    bool isTutorialInProgress = false;
};

REGISTER_CLASS(TutorialFirstSpin);

}  // namespace Scripts
