/*
 * Fills one slot of a cascade with a lot's price, the background of its position and a pooled
 * visual for each reward that the settings have a row for. Setting a new lot first clears what the
 * last one left, then starts one loading task per reward, so the visuals turn up as their assets
 * arrive.
 */
#include "shop/offers/cascade_offer_item.h"

#include "core/format/int_extension.h"
#include "core/pool/dynamic_pool.h"
#include "core/tables/asset_tables.h"
#include "core/tables/rewards_settings.h"
#include "shop/offers/special_offer_behaviour.h"
#include "shop/offers/special_offer_settings.h"
#include "ui/controls/item_pointer.h"

namespace Scripts {

REGISTER_CLASS(CascadeOffer_Item);

void CascadeOffer_Item::SetReward(const CascadeOfferBehaviour& behaviour, std::size_t lotIdx, const ShopLot& lot) {
    coinsText->SetText(SpecialOfferSettings::GetPriceText(lot));
    background->sprite = behaviour.BackgroundOfSlot(lotIdx);

    // A visual that is still loading belongs to the previous lot.
    CancelTasks();
    for (const auto& visual : std::exchange(rewardsInstances, {})) DynamicPool::Instance().Return(visual);
    for (const auto& reward : lot.rewards) AddRewardVisual(reward);
}

// The reward is taken by value, because the task goes on after SetReward has returned and the
// caller's lot may be gone by then.
Task<> CascadeOffer_Item::AddRewardVisual(Reward reward) {
    const auto table = SpecialOfferSettings::Instance().cascadeOfferRewardsTable;
    auto* row = table ? table->GetItem(reward.type) : nullptr;
    if (!row) co_return;
    co_await row->PreloadAsset();

    // Taken from the pool and recorded only after the wait, with no pause in between, so a task
    // cancelled while loading leaves nothing to give back.
    const auto visual = DynamicPool::Instance().Get(row->GetValue(), itemsContainer)->Get<ItemPointer>();
    rewardsInstances.push_back(visual);
    const auto count = visual->GetPointer<Label>("Count");
    count->SetText(IntExtension::CutCountFormat(reward.count));
    if (const auto* color = RewardsSettings::Instance().tableColors->GetItem(reward.type)) count->color = color->value;
}

}  // namespace Scripts
