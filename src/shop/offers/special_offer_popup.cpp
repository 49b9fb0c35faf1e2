/*
 * Fills a popup from a running offer and takes the purchase of its first lot from the click to the
 * closing. Initialize binds the offer and writes the labels and the rewards; TaskToRun repeats it
 * when the queue reaches the popup. Buy waits for the purchase, then hands the rewards and the
 * closing to the visuals, or reports the failure.
 */
#include "shop/offers/special_offer_popup.h"

#include "core/pool/dynamic_pool.h"
#include "core/state/inventory.h"
#include "engine/controls/layout.h"
#include "shop/offers/special_offer_behaviour.h"
#include "shop/offers/special_offer_reward_item.h"
#include "shop/offers/special_offer_settings.h"
#include "shop/offers/special_offer_visuals.h"
#include "shop/purchasing/purchase_manager.h"

namespace Scripts {

REGISTER_CLASS(SpecialOffer_Popup);
REGISTER_CLASS(FirstTimePackPopup);
REGISTER_CLASS(AchievementPack_Popup);
REGISTER_CLASS(AlmostThere_Popup);

void SpecialOffer_Popup::Awake() {
    exitButton->onClick.Add(this, &SpecialOffer_Popup::OnExitClick);
    buyButton->onClick.Add(this, &SpecialOffer_Popup::OnBuyButtonClick);
}

void SpecialOffer_Popup::Initialize(std::shared_ptr<SpecialOfferBehaviour> offer) {
    offerBeh = std::move(offer);
    visuals->Initialize(offerBeh);
    // From here on the offer forwards its timer ticks to this popup, until it hides.
    offerBeh->AttachPopup(this);

    const auto& record = *offerBeh->offerData;
    priceTextField->SetText(SpecialOfferSettings::GetPriceText(offerBeh->GetLot(0)));
    SetAvailable();
    OnTimerTick(offerBeh->Duration());
    if (locationText) {
        const auto given = record.uiThemeParams.find("number");
        // The record's own number wins; otherwise the location counts from one, so Location 4
        // shows as 5.
        const int number = given != record.uiThemeParams.end() ? given->second : Inventory::Instance().Location + 1;
        locationText->SetText(std::to_string(number));
    }
    SetRewardData(record);
    if (const auto badge = offerBeh->Item()) badge->SetActiveNotification(false);
}

Task<> SpecialOffer_Popup::TaskToRun() {
    // An ended offer has nothing to sell, so the popup goes back to the pool unshown and the empty
    // task lets the queue move on.
    if (offerBeh->offerWasEnded) {
        DynamicPool::Instance().Return(this);
        return {};
    }
    Initialize(offerBeh);
    return Popup::TaskToRun();
}

void SpecialOffer_Popup::SetRewardData(const SpecialOfferPayload& data) {
    // A copy, so the list outlives a change of record. A record without lots makes at() throw.
    rewards = data.shopLots.at(0).rewards;
    SpecialOfferRewardItem::CreateRewardsForParent(rewardsTemplate, rewards, rewardsGrid->node);
}

void SpecialOffer_Popup::SetAvailable() {
    if (avaliableTextField) avaliableTextField->SetText(offerBeh->FormatStock(avalibleFormatString));
}

void SpecialOffer_Popup::OnTimerTick(TimeSpan remaining) const {
    if (!timeLeftTextField) return;
    timeLeftTextField->SetText(
        offerBeh ? fmt::format(fmt::runtime(timerFormatString), FormatHoursMinutesSeconds(remaining)) : "");
}

Task<> SpecialOffer_Popup::Close() {
    // Held until the hide is over, so a click on the buy button during it returns at the first
    // check in Buy.
    const auto busy = Hold(isBisy);
    co_await Hide();
}

void SpecialOffer_Popup::OnBuyButtonClick() { Buy(offerBeh->GetLot(0)); }

// The lot is taken by value: GetLot refers into the record, which UpdateOffer may replace while
// the purchase is awaited.
Task<> SpecialOffer_Popup::Buy(ShopLot lot) {
    if (isBisy) co_return;
    const auto locker = PurchaseManager::HoldFocusLocker();
    rewards = lot.rewards;
    if (co_await SpecialOfferVisuals::BeginPurchase(lot)) {
        co_await OnSuccessPurchase();
    } else {
        OnFailPurchase();
    }
}

Task<> SpecialOffer_Popup::OnSuccessPurchase() {
    co_await visuals->OnSuccessPurchase([this] { return Close(); }, rewards);
    // The visuals have counted the purchase by now, so with maxCount 3 and curCount gone from 1 to
    // 2 the label shows 1 left.
    SetAvailable();
}

void SpecialOffer_Popup::OnFailPurchase() { SpecialOfferVisuals::OnFailPurchase(); }

}  // namespace Scripts
