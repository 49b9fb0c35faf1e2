/*
 * Brings the interface up to date when the player comes back to the game. The inventory is fetched
 * again, the buildings and counters are set from it directly, and InventoryUpdateTask is told that
 * these values are already on show.
 */
#include "app/login/focus_refresh.h"

#include "backend/inventory/inventory_update_task.h"
#include "backend/login/auth_data.h"
#include "backend/request_manager.h"
#include "core/logging/logger.h"
#include "core/state/game_state.h"
#include "core/state/inventory.h"
#include "shop/offers/special_offer_settings.h"
#include "shop/screen/shop_widget.h"
#include "slots/slot_machine_widget.h"
#include "social/friends/visit_popup.h"
#include "ui/hud/coins_counter_widget.h"
#include "ui/hud/top_toolbar_widget.h"
#include "ui/screens/ui_manager.h"
#include "village/building_manager.h"

namespace Scripts {
namespace {

void ShowCountersAtOnce(const Inventory& inventory) {
    const auto coins = UIManager::GetWidget<CoinsCounter_Widget>(UIWidget::Coins_Widget);
    coins->SetInventoryCoins(inventory.Coins);
    coins->UpdateNotifications(inventory.Coins);
    const auto toolbar = UIManager::GetWidget<TopToolbar_Widget>(UIWidget::TopToolbar_Widget);
    toolbar->SetInventoryShields(inventory.Shields);
    toolbar->SetInventoryStars(inventory.Stars, false);
}

// The buildings are updated first, because the two steps after that judge the village by its new
// state.
void ShowBuildings(BuildingManager& villages) {
    villages.UpdateVillageBuildings();
    if (villages.IsCanApplyVillage(villages.villageInstance)) villages.StopUpgradeAnimation();
    villages.AscendIfCompleted();
}

// The screen is unlocked even when the refresh is skipped. A spin or a visit under way skips it,
// so the values on screen do not change in the middle of either.
Task<> UpdateVillageStatus() {
    UIManager::Instance().UnlockScreen();
    if (SlotMachine_Widget::Find()->IsSpinning() || *Visit_Popup::IsShowing) co_return;
    co_await RequestManager::Instance().GetInventory();
    ShowBuildings(BuildingManager::Instance());
    ShowCountersAtOnce(Inventory::Instance());
    using enum InventoryFlags;
    InventoryUpdateTask::ShownAsStored(coins | shields | stars | buildingsLevels | buildingsBroken);
}

}  // namespace

void OnGameFocusChanged(bool hasFocus) {
    if (!*GameState::IsGameLoaded || *RequestManager::IsReloginRunning) return;
    // A purchase under way leaves even IsOnline as it was. Without a shop widget there is no
    // purchase to protect, and the change is handled.
    if (const auto shop = Shop_Widget::Find(); shop && !shop->IsBuySequenceEnd) return;
    *RequestManager::IsOnline = hasFocus;
    Logger::LogError(fmt::format("OnApplicationFocus(hasFocus = {})", hasFocus ? "True" : "False"));
    if (!hasFocus) {
        RequestManager::authData->UpdateGameInfo();
    } else if (RequestManager::RefreshFocusLockers->IsEmpty()) {
        // Not awaited, so the refresh goes on after this handler has returned.
        UpdateVillageStatus();
    }
}

void InitPopupsOnFocus() { OrderedExecution::AddToOrder(SpecialOfferSettings::Instance().GetSpecialOfferPopups()); }

}  // namespace Scripts
