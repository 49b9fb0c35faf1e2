/*
 * Leads the player through building: finds a building that the coins can pay for, points the way
 * to the build menu, then keeps the player there until a purchase is tried. Opening the menu is
 * allowed only while the lesson asks for it, and its exits are closed during the purchase. Success
 * is judged by comparing the buildings before and after, not by the click.
 */
#include "tutorial/village/build_lesson.h"

#include "core/async/button_awiter.h"
#include "core/state/inventory.h"
#include "tutorial/tutorial_manager.h"
#include "ui/screens/ui_manager.h"
#include "ui/toolkit.h"
#include "ui/triggers/button_triggers.h"
#include "village/build_menu/build_menu_item.h"
#include "village/build_menu/build_menu_widget.h"
#include "village/building_manager.h"
#include "village/model/village_preset.h"
#include "village/model/village_prices.h"
#include "village/overlay/village_widget.h"
#include "village/village_hud.h"

namespace Scripts {
namespace {

Ref<Node> BuildButton() { return UIManager::GetWidgetNode(UIWidget::BuildMenu_Button); }

/// The backdrop is an exit too, but has to stay in sight.
void AllowLeavingMenu(const Ref<BuildMenu_Widget>& menu, bool isAllowed) {
    // The call that allows leaving also has to find the exits that the earlier call deactivated.
    for (const auto& exit : menu->node->GetAllInChildren<Button_Trigger>(true)) {
        exit->node->Get<Button>()->SetEnabled(isAllowed);
        if (exit->node != menu->background->node) exit->node->SetActive(isAllowed);
    }
}

auto StateOfBuildings() {
    const auto& inventory = Inventory::Instance();
    // The pair holds copies, so a snapshot stays as it was while the inventory changes.
    return std::pair(inventory.buildingsLevels, inventory.buildingsBroken);
}

}  // namespace

// Yields the lowest index that qualifies, not the cheapest building.
std::optional<int> BuildLesson::FirstAffordableBuilding() {
    const auto& sites = BuildingManager::Instance().villageInstance->upgradables;
    for (int i = 0; i < VillagePrices::BuildingCount(); ++i) {
        const auto& site = sites.at(i);
        // The lower of the two limits counts: with 5 prices and a top level of 4, a building at
        // level 4 is skipped and one at level 3 goes on to the coin check.
        if (site.real >= std::min(static_cast<int>(VillagePrices::OfBuilding(i).size()), site.TopLevel())) continue;
        if (Inventory::Instance().Coins >= VillagePrices::ToPay(i, site.real, site.isBroken)) return i;
    }
    return std::nullopt;
}

void BuildLesson::AllowOpeningMenu(bool isAllowed) {
    BuildButton()->GetInChildren<Button>()->SetEnabled(isAllowed);
    VillageHud::Overlay()->SetEnabled(isAllowed);
}

Task<> BuildLesson::LeadToBuildMenu() {
    const auto button = BuildButton();
    const auto popup = TakeFromPool(yourFirstVillagePopup, UIManager::Instance().RootCanvasTransform);
    PopUp(popup, yourFirstVillageUpscale);
    TutorialManager::Instance().BeginElementHighlight(button);
    AllowOpeningMenu(true);

    auto finger = RepeatFinger(buildButtonDelay, fingerBlinkPeriod, [this, button] {
        UIManager::Instance().Enable(UIWidget::BuildMenu_Button);
        // The offset is added to the position itself, because the offset parameter would be
        // converted from pixels.
        RunFingerBlink(button->LocalRect().Center() + buildBtnFingerOffset, Vec2(0), fingerRotation, false, true);
    });
    co_await ClickOfFirstButton(button);
    finger.Release();

    AllowOpeningMenu(false);
    PopDownIntoPool(popup, yourFirstVillageDownscale);
    TutorialManager::Instance().EndElementHighlight();
}

// Yields false when the click changed no building, for instance because the player left for the
// shop, so the caller can tell a try from a purchase.
Task<bool> BuildLesson::LeadToPurchase(int row) {
    const auto menu = VillageHud::BuildMenu();
    AllowLeavingMenu(menu, false);
    const auto exits = Finally([menu] { AllowLeavingMenu(menu, true); });

    const auto before = StateOfBuildings();
    co_await UntilBuyClick(row);
    const auto screenLock = VillageHud::LockScreen();
    // The row may hear of the click after this flow does.
    co_await NextFrame();
    // An upgrade still under way may not show in the inventory yet, so the comparison has to wait.
    co_await WaitUntil([] { return !UIManager::Instance().hasTransition && !BuildingManager::Instance().isUpgrading; });
    co_return StateOfBuildings() != before;
}

Task<> BuildLesson::UntilBuyClick(int row) {
    const Ref screens(&UIManager::Instance());
    const auto items = VillageHud::BuildMenu()->items;
    co_await NextFrame();
    co_await WaitUntil([screens] { return !screens->hasTransition; });

    // Held until this function ends, which removes the finger whichever of the tasks below
    // finishes first.
    const auto finger = PointAt(items.at(row)->buyBtn->node, fingerDelay, fingerBlinkPeriod, buildWidgetFingerOffset);
    // The coin counter stays above the menu, and its button leads to the shop.
    std::vector<Task<>> ends{
        WaitUntil([screens] { return screens->hasTransition || screens->currentScreen != UIScreen::BuildMenu; })};
    // Any row's button ends the wait, though the finger points at just one.
    for (const auto& item : items) ends.push_back(ButtonAwiter(item->buyBtn));
    co_await WhenAny(ends);
}

}  // namespace Scripts
