/*
 * Shows a returning player's gift and collects it on a button press. Collecting sends the request
 * and then fetches the inventory into `inventoryUpdate`, without applying it. The effects decide
 * when the fetched amounts become visible: coins through the particle line, spins after the slot
 * machine's animation.
 */
#include "social/rewards/reward_for_returning_player_popup.h"

#include "backend/request_manager.h"
#include "core/async/awaiters.h"
#include "core/format/int_extension.h"
#include "core/state/inventory.h"
#include "slots/slot_machine_widget.h"
#include "ui/hud/coins_counter_widget.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {

namespace {

constexpr float kCollectOverlayDelay = 0.2f;

}  // namespace

REGISTER_CLASS(RewardForReturningPlayer_Popup);

Ref<RewardForReturningPlayer_Popup> RewardForReturningPlayer_Popup::Initialize(const ReturnBackGifts& rewardForReturn,
                                                                               Callback onHideComplete) {
    const auto popup = CreateWithCallback<RewardForReturningPlayer_Popup>(std::move(onHideComplete));
    popup->Init(rewardForReturn);
    return popup;
}

void RewardForReturningPlayer_Popup::Init(const ReturnBackGifts& rewardForReturn) {
    isCollected = false;
    coins = spins = 0;
    // Amounts do not add up: a later gift of the same type replaces the earlier one. Other types
    // are ignored, and a missing type stays 0, which hides its part of the popup.
    for (const auto& gift : rewardForReturn.gifts) {
        if (gift.type == "coin") coins = gift.count;
        if (gift.type == "spin") spins = gift.count;
    }
    coinsTextField->SetText(IntExtension::GetCoinsFormated(coins));
    spinsTextField->SetText(std::to_string(spins));
    coinsParent->SetActive(coins != 0);
    spinsParent->SetActive(spins != 0);
    descriptionTextField->SetText(Description());
}

std::string RewardForReturningPlayer_Popup::Description() const {
    if (coins != 0) return spins != 0 ? coinsAndSpinsOnlyRewardText : coinsOnlyRewardText;
    return spins != 0 ? spinsOnlyRewardText : "No gift";
}

Task<> RewardForReturningPlayer_Popup::OnCollectClick() {
    // A second press while the first is being handled ends here.
    if (std::exchange(isCollected, true)) co_return;
    // The button is the only way out of the popup.
    auto allowAnotherTry = Finally([this] { isCollected = false; });
    const auto collecting = CollecReturnBackRewards();
    // The same task is given to the overlay and awaited below, so the request goes out once.
    UIManager::Instance().ShowLoading(collecting, kCollectOverlayDelay);
    co_await collecting;
    // The gift is collected from here on, so the flag stays set and a later failure does not open
    // the button again.
    allowAnotherTry.Dismiss();
    const auto fetched = inventoryUpdate.updateTask.Result();

    // Out of sight at once, but it keeps its turn in the queue while the effects play.
    OnHide();
    if (coins != 0) {
        PlayCoinsFX(inventoryUpdate, coinsAddDelay);
        UIManager::GetWidget<CoinsCounter_Widget>(UIWidget::Coins_Widget)->SetAnimatedCoins(fetched->Coins);
    }
    if (spins != 0) {
        // The inventory still holds the old amount, so the difference is what was won: 50 fetched
        // against 20 gives 30. ShowWonSpins applies the update itself.
        ShowWonSpins(fetched->Spins - Inventory::Instance().Spins);
    } else {
        // With no spins to animate, nothing else would apply the update to the inventory.
        inventoryUpdate.ApplyToInventory();
    }
    co_await Awaiters::DelaySeconds(hideDelay);
    co_await Hide();
}

Task<> RewardForReturningPlayer_Popup::CollecReturnBackRewards() {
    co_await RequestManager::Instance().CollectReturnBackGifts();
    // A slower fetch from before the gift would take it off the counter again.
    if (coins != 0) InventoryUpdateTask::Supersede(InventoryFlags::coins);
    // Fetched after the collection, or the totals would lack the gift.
    inventoryUpdate = InventoryUpdateTask(InventoryFlags::spins | InventoryFlags::coins, false, false);
    co_await inventoryUpdate.updateTask;
}

Task<> RewardForReturningPlayer_Popup::ShowWonSpins(int count) {
    const auto machine = SlotMachine_Widget::Find();
    co_await machine->ShowAnimatedWinSpins(count);
    machine->spinsAddSound.Play();
    // Applied last, so that the animation plays against the old number of spins.
    co_await inventoryUpdate.ApplyToInventory();
}

}  // namespace Scripts
