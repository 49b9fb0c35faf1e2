/*
 * Fetches the village's widgets from the UI manager anew on each call, keeping no reference, and
 * adds the input lock, the insistent screen switch and the coin offer that the village's flows
 * share.
 */
#include "village/village_hud.h"

#include "core/state/user.h"
#include "shop/offers/instant_offer_popups.h"
#include "village/build_menu/build_menu_widget.h"
#include "village/map/villages_map_widget.h"
#include "village/overlay/fix_village_widget.h"
#include "village/overlay/village_widget.h"

namespace Scripts::VillageHud {

Ref<Village_Widget> Overlay() { return UIManager::GetWidget<Village_Widget>(UIWidget::Village_Widget); }

Ref<FixVillage_Widget> Markers() { return UIManager::GetWidget<FixVillage_Widget>(UIWidget::FixVillage_Widget); }

Ref<BuildMenu_Widget> BuildMenu() { return UIManager::GetWidget<BuildMenu_Widget>(UIWidget::BuildMenu_Widget); }

Ref<VillagesMap_Widget> Map() { return UIManager::GetWidget<VillagesMap_Widget>(UIWidget::VillagesMap_Widget); }

Ref<TopToolbar_Widget> Toolbar() { return UIManager::GetWidget<TopToolbar_Widget>(UIWidget::TopToolbar_Widget); }

Ref<CoinsCounter_Widget> Coins() { return UIManager::GetWidget<CoinsCounter_Widget>(UIWidget::Coins_Widget); }

Guard LockScreen() {
    const Ref screens(&UIManager::Instance());
    screens->LockScreen();
    // The closure holds the manager, so the unlock reaches the same one that was locked.
    return Finally([screens] { screens->UnlockScreen(); });
}

Task<> InsistOnScreen(UIScreen screen, std::function<void()> onComplete) {
    // A refused switch is tried again after 0.2 seconds with the same callback. There is no limit
    // on the attempts, so the task ends only once a switch succeeds.
    constexpr float kRetryInterval = 0.2f;
    while (!co_await UIManager::Instance().SwitchScreenTask(screen, onComplete, true)) co_await Delay(kRetryInterval);
}

void OfferCoins() {
    // A login that starts the first-play tutorial over resets the coins, and would take bought ones too.
    if (!User::IsFinishedMandatoryTutorial()) return;
    // Initialize may return nothing, and then no offer is shown.
    if (const auto offer = InstantOfferCoins_Popup::Initialize()) offer->Show();
}

}  // namespace Scripts::VillageHud
