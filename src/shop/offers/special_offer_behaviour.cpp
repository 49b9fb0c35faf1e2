/*
 * Runs one offer from its first record to its end. StartOffer takes the record, launches the
 * countdown and puts up the badge and the banner that the record asks for; UpdateOffer swaps in a
 * newer record and counts down afresh. EndOffer takes it all down again once the time is up or the
 * stock is sold. StartOffer has to come first, since the other two use the timer it creates. A
 * cascade also keeps its purchase count in the device's preferences.
 */
#include "shop/offers/special_offer_behaviour.h"

#include "core/logging/logger.h"
#include "core/timing/mb_timer.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "shop/offers/special_offer_popup.h"
#include "shop/offers/special_offer_settings.h"
#include "shop/offers/special_offer_shop_banner.h"
#include "shop/screen/shop_block_banners.h"
#include "shop/screen/shop_widget.h"
#include "ui/hud/tool_bar_items_widget.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {

REGISTER_CLASS(SpecialOfferBehaviour);
REGISTER_CLASS(CascadeOfferBehaviour);

std::shared_ptr<SpecialOfferBehaviour> SpecialOfferBehaviour::Self() {
    return std::static_pointer_cast<SpecialOfferBehaviour>(shared_from_this());
}

// Data of another type leaves offerData null, because the cast is dynamic.
void SpecialOfferBehaviour::SetData(std::shared_ptr<IToolBarData> data) {
    offerData = std::dynamic_pointer_cast<SpecialOfferPayload>(data);
}

// Writes the suffix into the shared record itself, so reward lists copied from it later, such as
// the popup's, carry it too.
void SpecialOfferBehaviour::TakeRecord(std::shared_ptr<SpecialOfferPayload> offer) {
    offerData = std::move(offer);
    for (auto& lot : offerData->shopLots) {
        for (auto& reward : lot.rewards) reward.suffix = rewardsSuffix;
    }
}

void SpecialOfferBehaviour::StartOffer(std::shared_ptr<SpecialOfferPayload> offer) {
    if (offerWasEnded) return;
    TakeRecord(std::move(offer));
    Timer = MBTimer::CreateNew("Special-offer-" + offerData->id);
    Timer->OnEndTimer.Add(this, &SpecialOfferBehaviour::OnTimerEnd);
    Timer->OnTickTimer.Add(this, &SpecialOfferBehaviour::OnTimerTick);
    Timer->Launch(offerData->lifeTime);
    // The end handler is attached before the launch, so an offer that ends during Launch has
    // already been through EndOffer. A badge or banner added now would have nothing left to remove
    // it.
    if (offerWasEnded) return;

    if (offerData->uiShowBadge) {
        badgeSide = offerData->uiBadgeSide == "left" ? ToolBarItemSide::left : ToolBarItemSide::right;
        itemsWidget = UIManager::GetWidget<ToolBarItems_Widget>(UIWidget::ToolBarItems_Widget);
        itemsWidget->AddButton(badgeSide, offerData->id, this);
    }
    if (offerData->uiShowInShopTop && bannerTemplate) {
        shop = Shop_Widget::Find()->GetBlock<ShopBlock_Banners>();
        shop->AddBanner(Self());
    }
}

void SpecialOfferBehaviour::UpdateOffer(std::shared_ptr<SpecialOfferPayload> offer) {
    if (offerWasEnded) return;
    TakeRecord(std::move(offer));
    // The banner reads the offer's present record, so the new one has to be in place first.
    if (shop) shop->RefreshBanner(Self());
    Timer->Launch(offerData->lifeTime);
}

Task<> SpecialOfferBehaviour::EndOffer() {
    // The time running out and the last purchase can both lead here; the exchange lets only the
    // first call through.
    if (std::exchange(offerWasEnded, true)) co_return;
    Timer->StopTimer();
    if (popupInstance && popupInstance->IsShown()) co_await popupInstance->WaitUntillHide();

    Destroy(Timer->node);
    if (itemsWidget && item) itemsWidget->RemoveButton(badgeSide, this);
    if (shop) shop->RemoveBanner(Self());
    // Comes last because the settings drop their shared pointer to this offer here, and it may be
    // the last one.
    SpecialOfferSettings::Instance().OnEndOffer(*this);
}

// A timer that is destroyed with its scene reports an end as well, when there is nothing left to tidy up.
void SpecialOfferBehaviour::OnTimerEnd() {
    if (Timer && !Timer->IsEnabled()) EndOffer();
}

void SpecialOfferBehaviour::OnTimerTick(TimeSpan remaining) const {
    if (popupInstance) popupInstance->OnTimerTick(remaining);
}

void SpecialOfferBehaviour::OnInitItem() {
    if (!item) return;
    Timer->OnTickTimer.Add(item.Get(), &ToolBarItem::OnTimerTick);
    // Fills in the time at once instead of leaving the badge without it until the next tick.
    item->OnTimerTick(Duration());
}

void SpecialOfferBehaviour::OnItemClick() {
    if (offerWasEnded) return;
    Logger::Log("SpecialOffer_Item. ShowPopup()");
    MakePopup();
}

Task<> SpecialOfferBehaviour::MakePopup() {
    // One that has not been shown is waiting in the queue, which will want it for itself.
    const auto popup = popupInstance && popupInstance->IsShown() ? popupInstance : Popup::Create(popupTemplate);
    popup->Initialize(Self());
    return popup->Show();
}

Task<> SpecialOfferBehaviour::AttachPopup(Ref<SpecialOffer_Popup> popup) {
    popupInstance = popup;
    co_await popup->WaitUntillHide();
    // Another popup may have been attached during the wait, and it must stay the current one.
    if (popupInstance == popup) popupInstance = nullptr;
}

TimeSpan SpecialOfferBehaviour::Duration() const { return Timer ? Timer->Duration() : TimeSpan{}; }

std::string SpecialOfferBehaviour::FormatStock(const std::string& format) const {
    // With maxCount 5 and curCount 2, the format "{0}/{1}" gives "3/5".
    return fmt::format(fmt::runtime(format), offerData->maxCount - offerData->curCount, offerData->maxCount);
}

void CascadeOfferBehaviour::StartOffer(std::shared_ptr<SpecialOfferPayload> offer) {
    SpecialOfferBehaviour::StartOffer(offer);
    previousPurchasesCount = platform::Current().preferences->GetInt(previousPurchasesKey + offer->id);
}

void CascadeOfferBehaviour::OnSuccessPurchase() {
    platform::Current().preferences->SetInt(previousPurchasesKey + offerData->id, ++previousPurchasesCount);
}

const Sprite& CascadeOfferBehaviour::BackgroundOfSlot(std::size_t lotIdx) const {
    // A purchase raises the count by one and moves the next lots down by one, so the sum stays the
    // same for a given step. With 4 backgrounds and 2 purchases, lot 1 gives 1 + 2 + 1 = 4 and
    // takes background 0; after a third purchase it is lot 0, and 0 + 3 + 1 is 4 again. The max
    // only prevents a division by zero: with an empty list, at() throws.
    const auto step = lotIdx + static_cast<std::size_t>(previousPurchasesCount) + 1;
    return queueOfBackgrounds.at(step % std::max<std::size_t>(queueOfBackgrounds.size(), 1));
}

}  // namespace Scripts
