/*
 * Shows a running offer in the shop and sells its first lot there. Initialize binds the offer and
 * fills the banner, OnEnable refreshes the price and the stock, and Update rewrites the time left
 * on each frame.
 */
#include "shop/offers/special_offer_shop_banner.h"

#include "engine/controls/layout.h"
#include "shop/offers/special_offer_behaviour.h"
#include "shop/offers/special_offer_reward_item.h"
#include "shop/offers/special_offer_visuals.h"
#include "shop/purchasing/purchase_manager.h"
#include "shop/screen/shop_widget.h"

namespace Scripts {

REGISTER_CLASS(SpecialOfferShopBanner);

// Attached once here and not in Initialize, which runs again for a reused banner and would add a
// second handler.
void SpecialOfferShopBanner::Awake() { buyButton->onClick.Add(this, &SpecialOfferShopBanner::OnBuyButtonClick); }

void SpecialOfferShopBanner::Initialize(std::shared_ptr<SpecialOfferBehaviour> offer) {
    offerBeh = std::move(offer);
    visuals->Initialize(offerBeh);
    ShowPrice();
    SetAvailable();
    SpecialOfferRewardItem::CreateRewardsForParent(rewardsTemplate, offerBeh->GetLot(0).rewards, rewardsGrid->node);
}

// Since the offer started, the store may have answered and the popup may have sold one.
void SpecialOfferShopBanner::OnEnable() {
    // A banner can be enabled before it has been given an offer.
    if (!offerBeh) return;
    ShowPrice();
    SetAvailable();
}

void SpecialOfferShopBanner::ShowPrice() const {
    priceTextField->SetText(PurchaseManager::Instance().GetProductPrice(offerBeh->GetLot(0).androidId));
}

void SpecialOfferShopBanner::SetAvailable() const {
    if (avaliableTextField) avaliableTextField->SetText(offerBeh->FormatStock(avalibleFormatString));
}

void SpecialOfferShopBanner::Update() {
    timeLeftTextField->SetText(
        offerBeh ? fmt::format(fmt::runtime(timerFormatString), FormatHoursMinutesSeconds(offerBeh->Duration())) : "");
}

void SpecialOfferShopBanner::OnBuyButtonClick() {
    // Clicks are ignored until the shop's last buying sequence has ended.
    if (Shop_Widget::Find()->IsBuySequenceEnd) Buy(offerBeh->GetLot(0));
}

// Takes a copy of the lot, as a newer record may replace the original during the purchase.
Task<> SpecialOfferShopBanner::Buy(ShopLot lot) {
    onBuy();
    const auto locker = PurchaseManager::HoldFocusLocker();
    if (co_await SpecialOfferVisuals::BeginPurchase(lot)) {
        // There is no popup to close, hence the empty callback.
        co_await visuals->OnSuccessPurchase({}, lot.rewards);
        SetAvailable();
    } else {
        SpecialOfferVisuals::OnFailPurchase();
    }
}

}  // namespace Scripts
