/*
 * Connects the coin counter to the hooks that set or raise the shown amount, and recounts the
 * affordable upgrades when the coins change or a game has loaded. A change of the coins refreshes
 * only the badges and leaves the number on display alone.
 */
#include "ui/hud/coins_counter_widget.h"

#include "backend/hooks.h"
#include "core/state/game_params.h"
#include "core/state/game_state.h"
#include "core/state/inventory.h"
#include "ui/hooks.h"
#include "ui/hud/build_menu_button_notification.h"
#include "ui/hud/menu_widget.h"

namespace Scripts {

namespace {
/// What the server has given no price for is not on sale.
int CountAffordableUpgrades(const Inventory& inventory, std::int64_t coins) {
    const auto& villages = GameParams::Instance().VILLAGES_COSTS;
    // A location outside the price table has nothing to buy.
    if (inventory.Location < 0 || inventory.Location >= std::ssize(villages)) return 0;
    const auto& costs = villages[inventory.Location];

    int count = 0;
    for (int building = 0; building < std::min(std::ssize(costs), std::ssize(inventory.buildingsLevels)); ++building) {
        const int level = inventory.buildingsLevels[building];
        const int pricedLevels = static_cast<int>(costs[building].size());
        // With 5 priced levels and 4 in the shown village, the top is 4. While no village is
        // shown, the prices alone decide.
        const int top = std::min(pricedLevels, UIHooks::Get().GetUpgradeCount(building).value_or(pricedLevels));
        // The current level is the index of the next price, so a building at its top is left out.
        // Each price is compared with the full amount: 100 coins and two prices of 80 count as 2.
        if (level >= 0 && level < top && coins >= costs[building][level]) ++count;
    }
    return count;
}
}  // namespace

REGISTER_CLASS(CoinsCounter_Widget);

void CoinsCounter_Widget::OnAwake() {
    auto& coins = Inventory::Instance().Coins;
    SetInventoryCoins(coins);
    coins.OnChange.Add(this, &CoinsCounter_Widget::UpdateNotifications);
    BackendHooks::Get().ShowCoins.Set(this, [this](std::int64_t amount) { SetAnimatedCoins(amount); });
    UIHooks::Get().AddCoinsAnimated.Set(this, [this](std::int64_t count) { AddCoinsAnimated(count); });
    GameState::OnGameLoaded->Add(this, [this] { UpdateNotifications(Inventory::Instance().Coins); });
}

void CoinsCounter_Widget::UpdateNotifications(std::int64_t amount) {
    auto& inventory = Inventory::Instance();
    inventory.upgradesNum = CountAffordableUpgrades(inventory, amount);
    (*Menu_Widget::SetNotification)(inventory.upgradesNum, MenuItemType::BuildMenu);
    (*BuildMenuButton_Notification::SetNotification)(inventory.upgradesNum);
}

}  // namespace Scripts
