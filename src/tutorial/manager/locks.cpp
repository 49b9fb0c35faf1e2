/*
 * Locks and frees two sets of controls: the tool buttons together with the regular swipe, and the
 * switching of pets. DisableToolButtons stores the positions that EnableToolButtons slides back
 * to, so the two must alternate: a second disabling in a row would store the shifted positions as
 * the normal ones.
 */
#include "tutorial/manager/swipe_trigger_tutorial.h"
#include "tutorial/tutorial_manager.h"
#include "ui/hud/coins_counter_widget.h"
#include "ui/hud/top_toolbar_widget.h"
#include "ui/screens/ui_manager.h"
#include "ui/toolkit.h"
#include "ui/triggers/swipe_trigger.h"
#include "village/pets/pets_scroll.h"
#include "village/pets/pets_widget.h"
#include "village/village_hud.h"

namespace Scripts {
namespace {

constexpr Vec2 kToolButtonRetreat{180, 0};

Ref<Node> MenuGroup() { return VillageHud::Toolbar()->menuButton->node->Parent(); }
Ref<Node> ShopButton() { return VillageHud::Toolbar()->shopButton->node; }
Ref<PetsScroll> PetCarousel() { return UIManager::GetWidget<Pets_Widget>(UIWidget::Pets_Widget)->petsScroll; }

void ShowToolButtons(bool isShown) {
    for (const auto& button : {MenuGroup(), ShopButton(), VillageHud::Coins()->addCoinsButton->node})
        button->SetActive(isShown);
}

}  // namespace

void TutorialManager::DisableToolButtons() {
    ShowToolButtons(false);
    normalPositionMenuButton = MenuGroup()->AnchoredPosition();
    normalPositionShopButton = ShopButton()->AnchoredPosition();
    // The menu group moves 180 to the right and the shop button 180 to the left, so that both have
    // a way to slide back when they return.
    MenuGroup()->SetAnchoredPosition(normalPositionMenuButton + kToolButtonRetreat);
    ShopButton()->SetAnchoredPosition(normalPositionShopButton - kToolButtonRetreat);

    const auto& screens = UIManager::Instance();
    screens.LockSwipe();
    const auto canvas = screens.RootCanvasTransform;
    // The regular trigger only lends its sensitivity. The empty callback means that this swipe
    // switches screens without ending a lesson.
    canvas->Add<Swipe_trigger_Tutorial>()->Init(canvas->Get<Swipe_Trigger>(), {});
}

void TutorialManager::EnableToolButtons() {
    // Shown before the slides start, so that the buttons are seen coming in.
    ShowToolButtons(true);
    show.Slide(MenuGroup(), normalPositionMenuButton);
    show.Slide(ShopButton(), normalPositionShopButton);

    UIManager::Instance().UnlockSwipe();
    Destroy(Swipe_trigger_Tutorial::Find());
}

void TutorialManager::DisableSwitchPetButtons() const {
    PetCarousel()->SetEnabled(false);
    PetCarousel()->HideArrowButtons();
}

void TutorialManager::EnableSwitchPetButtons() const {
    PetCarousel()->SetEnabled(true);
    PetCarousel()->ShowArrowButtons();
}

}  // namespace Scripts
