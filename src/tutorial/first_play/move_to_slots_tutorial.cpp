/*
 * Shows a finger sliding down the screen until the player makes the swipe. Process arms the swipe
 * trigger with a callback and starts the animation beside it; the callback runs EndTutorial, which
 * unlocks the build menu and marks the lesson as finished.
 */
#include "core/logging/logger.h"
#include "tutorial/manager/swipe_trigger_tutorial.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/village/build_lesson.h"
#include "tutorial/village/swipe_lesson.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {

/// Teaches the swipe from the village to the slot machine, and ends with that swipe.
class MoveToSlotsTutorial : public SwipeLesson {
public:
    /// How far above the bottom edge the slide ends, as a share of the screen's height.
    float bottomFingerGap = 0;
    FIELDS_AFTER(SwipeLesson, bottomFingerGap)

    bool IsValid() override { return !IsFinished(mandatoryTutorialKey); }

private:
    Task<> Process() override {
        Logger::Log(fmt::format("MoveToSlotsTutorial. Start. isActiveTutorial = {}", isActiveTutorial));
        BeginShowing();
        const auto swipe = Swipe_trigger_Tutorial::Find();
        // The callback holds a Ref and tests it, since the trigger may call it after the lesson
        // has gone.
        swipe->Init(nullptr, [self = Ref(this)] {
            if (self) self->EndTutorial();
        });
        swipe->SetEnabled(true);

        // Loops without an end of its own, so it must not be awaited here.
        ShowSwipe();
        co_await WaitUntil([this] { return !isActiveTutorial; });
    }

    Task<> ShowSwipe() {
        co_await Play(PopUp(popupInstance, popupShowTransition));
        const float height = UIManager::Instance().RootCanvasTransform->Size().y;
        while (true) {
            // Measured from the middle of the canvas: with a height of 2000 and a gap of 0.1 the
            // slide ends at -800, which is 200 above the bottom edge.
            co_await SlideFinger(fingerToMove->AnchoredPosition().y, -height * (0.5f - bottomFingerGap));
            co_await Pause(repeatFingerDelay);
        }
    }

    void EndTutorial() {
        Logger::Log(fmt::format("MoveToSlotsTutorial. End. isActiveTutorial = {}", isActiveTutorial));
        BuildLesson::AllowOpeningMenu(true);
        auto& manager = TutorialManager::Instance();
        manager.isFinishedMoveToSlots = true;
        Logger::Log(fmt::format("MoveToSlotsCondTutorial. isFinished = {}", manager.isFinishedMoveToSlots));
        EndShowing();
    }
};

REGISTER_CLASS(MoveToSlotsTutorial);

}  // namespace Scripts
