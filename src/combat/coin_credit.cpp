#include "combat/coin_credit.h"

#include "backend/inventory/inventory_update_task.h"
#include "core/state/inventory.h"
#include "ui/hud/coins_counter_widget.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {

Task<> CreditCoins(std::int64_t amount, int coinRefreshes) {
    // A fetch that is still under way would set the coins after the credit, perhaps to a balance from before it.
    if (auto& inventory = Inventory::Instance();
        inventory.coinRefreshes == coinRefreshes && inventory.coinFetchesUnderWay == 0) {
        inventory.Coins.SetValue(inventory.Coins + amount);
    } else {
        co_await InventoryUpdateTask::Update(InventoryFlags::coins, true, false);
    }
    ShowCoinBalance();
}

void ShowCoinBalance() {
    UIManager::GetWidget<CoinsCounter_Widget>(UIWidget::Coins_Widget)->SetInventoryCoins(Inventory::Instance().Coins);
}

}  // namespace Scripts
