/*
 * Collects and presents the daily gift. The check runs as a task in the ordered queue: it
 * subscribes to screen switches, tests whether a gift is due, asks the server, and stores the time
 * of the next one. If the reply holds gifts, the popup shows their sum, hands over to the reward
 * popup for the effects, and the inventory is fetched at the end.
 */
#include "social/rewards/fb_daily_reward_popup.h"

#include <charconv>

#include "backend/inventory/inventory_update_task.h"
#include "backend/login/auth_data.h"
#include "backend/records/gifts.h"
#include "backend/request_manager.h"
#include "core/async/button_awiter.h"
#include "core/order/ordered_execution.h"
#include "core/state/inventory.h"
#include "core/state/user.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "ui/rewards/reward_popup.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {

REGISTER_CLASS(FbDailyReward_Popup);

struct FbDailyReward_Popup::TTR : ITaskToRun {
    Task<> TaskToRun() override { return CheckDailyReward(); }
    TypeOrder Order() const override { return TypeOrder::fbDailyReward; }
};

std::shared_ptr<ITaskToRun> FbDailyReward_Popup::GetOrderedLaunch() { return std::make_shared<TTR>(); }

void FbDailyReward_Popup::Subscribe() {
    const Ref<UIManager> manager = UIManager::Instance();
    // Stores the current manager and compares it with the previous one in a single step. The same
    // manager is already subscribed to, and a second subscription would queue the check twice.
    if (std::exchange(*subscribedTo, manager) == manager) return;
    manager->OnScreenSwitchComplete.Add(manager, OnScreenSwitchComplete);
}

void FbDailyReward_Popup::OnScreenSwitchComplete(UIScreen, UIScreen to) {
    if (to == UIScreen::Slotmachine) OrderedExecution::StartTasks({GetOrderedLaunch()});
}

bool FbDailyReward_Popup::IsGiftDue() {
    const auto stored = platform::Current().preferences->GetString(NextRewardKey, "0");
    std::int64_t nextGiftTs = 0;
    // Text that does not start with a number leaves the value at 0, which makes the time condition
    // hold.
    std::from_chars(stored.data(), stored.data() + stored.size(), nextGiftTs);
    return User::IsFinishedMandatoryTutorial() && Inventory::GetCurrentTime() >= nextGiftTs &&
           AuthData::Load().value_or(AuthData()).UseFacebook();
}

Task<> FbDailyReward_Popup::CheckDailyReward() {
    Subscribe();
    if (!IsGiftDue()) co_return;
    const auto reply = co_await RequestManager::Instance().CollectDailyGifts();
    // Stored before the gifts are looked at, so a reply without gifts also puts off the next
    // request. A zero keeps the old time.
    if (reply.nextGiftTs != 0)
        platform::Current().preferences->SetString(NextRewardKey, std::to_string(reply.nextGiftTs));
    if (reply.gifts.empty()) co_return;

    {
        // Held for the presentation alone: the block ends before the inventory update.
        const auto locker = RequestManager::RefreshFocusLockers->Hold("DailyGifts");
        co_await Create<FbDailyReward_Popup>()->Present(reply.gifts);
    }
    // The particles bring coins to the counter only, and the build menu goes by the inventory. A return meanwhile
    // reloads the rest.
    co_await InventoryUpdateTask::Update(InventoryFlags::spins | InventoryFlags::coins, true, true);
}

Task<> FbDailyReward_Popup::Present(std::vector<Reward> gifts) {
    std::int64_t sum = 0;
    for (auto& gift : gifts) {
        // Amounts are added whatever their type: 100 coins and 5 spins give 105.
        sum += gift.count;
        gift.suffix = rewardsSuffix;
    }
    descriptionText->SetText(fmt::format(fmt::runtime(descriptionFormat), sum));
    const auto rewards = Reward_Popup::Initialize(false, false);
    rewards->Init();
    const auto loading = WhenAll(Reward_Popup::LoadItems(gifts));

    // The items have been loading since before the popup showed. The reward popup follows when the
    // button is pressed and the loading is done, whichever comes last.
    co_await WhenAll({Show(), ButtonAwiter(okBtn), loading});
    co_await WhenAll({rewards->Show(), Hide()});
    co_await rewards->RunItemsSingleParticles(gifts, itemsSequenceDelay, particleItemsDelay, [] { return true; });
    co_await rewards->Hide();
}

}  // namespace Scripts
