/*
 * Shows a popup and then points at the pets button until the pet screen is reached. Process keeps
 * the swipe locked from the popup to the end and calls ProcessFinger for each attempt.
 */
#include "tutorial/pets/go_to_pet_screen_tutorial.h"

#include "tutorial/tutorial_manager.h"
#include "ui/screens/ui_manager.h"
#include "ui/toolkit.h"
#include "village/pets/pets_button_widget.h"
#include "village/village_hud.h"

namespace Scripts {

REGISTER_CLASS(GoToPetScreenTutorial);

Task<> GoToPetScreenTutorial::Process() {
    co_await UntilPlayerIsFree();
    const auto swipeLock = LockSwipe();
    const Ref screens(&UIManager::Instance());
    co_await ShowPopupInner(petsCollectionPopupTemplate, screens->PopupCanvas()->node, petsCollectionUpscale,
                            petsCollectionDownscale, true);

    // The player may have gone anywhere while the popup shrank, and the pets button is only at the slot machine.
    co_await UntilPlayerIsFree();
    // A player who is already at the pets skips the finger. One who ends up elsewhere is brought
    // to the slot machine for another round.
    while (screens->currentScreen != UIScreen::Pets) {
        co_await VillageHud::InsistOnScreen(UIScreen::Slotmachine);
        co_await ProcessFinger();
        // ProcessFinger returns as the transition begins, so the screen is judged only after it
        // has ended.
        co_await WaitUntil([screens] { return !screens->hasTransition; });
    }
}

Task<> GoToPetScreenTutorial::ProcessFinger() {
    const auto widget = UIManager::GetWidget<PetsButton_Widget>(UIWidget::PetsButton_Widget);
    widget->RefreshPetState();
    TutorialManager::Instance().BeginElementHighlight(widget->node);
    const auto finger =
        PointAt(widget->button->node, fingerTimeToFirstShow, fingerTimeToShow, fingerOffset, fingerAngle);
    co_await NextFrame();
    // Any transition ends this step, not just the one from the pets button; the loop in Process
    // sorts out where it led.
    co_await WaitUntil([] { return UIManager::Instance().hasTransition; });
    TutorialManager::Instance().EndElementHighlight();
}

}  // namespace Scripts
