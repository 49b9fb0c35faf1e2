/*
 * Reminds the player of the swipe to the slot machine, with a sliding finger on each pass and a
 * popup on every other one. Process takes both nodes through BeginShowing and then waits on
 * RepeatHint, whose loop has no exit of its own. The start of a screen switch calls EndTutorial,
 * which cancels the waits and gives the nodes back.
 */
#include "tutorial/village/move_to_slots_cond_tutorial.h"

#include "core/state/inventory.h"
#include "engine/graphics/screen.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/village/build_lesson.h"
#include "ui/screens/ui_manager.h"
#include "ui/toolkit.h"
#include "village/overlay/village_widget.h"
#include "village/village_hud.h"

namespace Scripts {

REGISTER_CLASS(MoveToSlotsCondTutorial);

bool MoveToSlotsCondTutorial::IsValid() {
    const auto screen = UIManager::Instance().currentScreen;
    const auto& inventory = Inventory::Instance();
    // FirstAffordableBuilding gives an optional, so the negation asks whether there is no such
    // building; building 0 still counts as one.
    const bool isLess = (screen == UIScreen::Village || screen == UIScreen::Menu_Village) && inventory.Location == 0 &&
                        inventory.Spins > 0 && !BuildLesson::FirstAffordableBuilding();
    const bool isFinishedFirstMove = TutorialManager::Instance().isFinishedMoveToSlots;
    Log::Info(fmt::format("MoveToSlotsCondTutorial. isLess = {}, isFinishedFirstMove = {}, isActiveTutorial = {}",
                          isLess, isFinishedFirstMove, isActiveTutorial));
    // A second run during a showing would overwrite the nodes that the first still has to return.
    return isLess && !isActiveTutorial && (isFinishedFirstMove || IsFinished(mandatoryTutorialKey));
}

Task<> MoveToSlotsCondTutorial::Process() {
    Log::Info("MoveToSlotsCondTutorial. Start");
    BeginShowing();
    Log::Info(fmt::format("MoveToSlotsCondTutorial. Start. isActiveTutorial = {}", isActiveTutorial));
    popupInstance->Get<CanvasGroup>()->alpha = 0;
    UIManager::Instance().OnScreenSwitchBegin.Add(this, [this](auto&&...) { EndTutorial(); });
    co_await WhenFinished(RepeatHint());
    Log::Info("MoveToSlotsCondTutorial. End");
}

Task<> MoveToSlotsCondTutorial::RepeatHint() {
    const float halfHeight = Screen::Size().y / 2;
    co_await Pause(firstFingerDelay);
    // The popup follows passes 2, 4 and so on. Passes over an enemy village show nothing but are
    // still counted.
    for (int pass = 1;; ++pass) {
        if (!VillageHud::Overlay()->isEnemyVillage) {
            // With a height of 1920 and both gaps at 0.5, the finger goes from 480 to -480.
            co_await SlideFinger(halfHeight * fingerTopGap, -halfHeight * fingerBottomGap);
            if (pass % 2 == 0) co_await ShowPopupAwhile();
        }
        co_await Pause(repeatFingerDelay);
    }
}

Task<> MoveToSlotsCondTutorial::ShowPopupAwhile() {
    const auto opacity = popupInstance->Get<CanvasGroup>();
    co_await Play(popupShowTransition.Fade(opacity, 1));
    // The duration includes both fades: 3 seconds with fades of 0.5 each leave 2 at full opacity.
    co_await Pause(popupShowDuration - popupShowTransition.duration - popupHideTransition.duration);
    co_await Play(popupHideTransition.Fade(opacity, 0));
}

void MoveToSlotsCondTutorial::EndTutorial() {
    Log::Info(fmt::format("MoveToSlotsCondTutorial. EndTutorial. isActiveTutorial = {}", isActiveTutorial));
    UIManager::Instance().OnScreenSwitchBegin.RemoveAll(this);
    EndShowing();
}

}  // namespace Scripts
