#pragma once

#include "backend/records/offers.h"
#include "core/format/time_span.h"
#include "engine/graphics/sprite.h"
#include "ui/hud/tool_bar_behaviour.h"
#include "ui/hud/tool_bar_item.h"

namespace Scripts {

class MBTimer;
class ShopBlock_Banners;
class SpecialOffer_Popup;
class SpecialOfferShopBanner;
class ToolBarItems_Widget;

/// A running offer: a copy of its asset that keeps the countdown, the badge and the banner until the time is up or the
/// offer is sold out.
class SpecialOfferBehaviour : public ToolBarBehaviour {
public:
    /// Both are optional, but a badge needs a popup to open.
    Ref<SpecialOffer_Popup> popupTemplate;
    Ref<SpecialOfferShopBanner> bannerTemplate;
    /// Picks the variant of the reward visuals.
    std::string rewardsSuffix;
    FIELDS_AFTER(ToolBarBehaviour, popupTemplate, bannerTemplate, rewardsSuffix)

    std::shared_ptr<SpecialOfferPayload> offerData;
    /// The popup last filled with this offer, until that hides.
    Ref<SpecialOffer_Popup> popupInstance;
    bool offerWasEnded = false;

    std::shared_ptr<IToolBarData> Data() const override { return offerData; }
    void SetData(std::shared_ptr<IToolBarData> data) override;
    bool NeedShowNotification() override { return false; }
    void OnItemClick() override;

    virtual void StartOffer(std::shared_ptr<SpecialOfferPayload> offer);
    /// Takes a newer record, and counts down from its lifetime.
    void UpdateOffer(std::shared_ptr<SpecialOfferPayload> offer);
    /// The badge and the banner stay for as long as the popup is open.
    Task<> EndOffer();

    Task<> MakePopup();
    /// Makes the popup `popupInstance` until it has hidden.
    Task<> AttachPopup(Ref<SpecialOffer_Popup> popup);

    /// The time left.
    TimeSpan Duration() const;
    const ShopLot& GetLot(std::size_t index) const { return offerData->shopLots.at(index); }
    /// Fills {0} with the purchases left and {1} with the purchases allowed.
    std::string FormatStock(const std::string& format) const;

protected:
    void OnInitItem() override;

private:
    std::shared_ptr<SpecialOfferBehaviour> Self();
    void TakeRecord(std::shared_ptr<SpecialOfferPayload> offer);
    void OnTimerTick(TimeSpan remaining) const;
    void OnTimerEnd();

    Ref<MBTimer> Timer;
    /// Each is set only when the offer has put something there.
    Ref<ToolBarItems_Widget> itemsWidget;
    Ref<ShopBlock_Banners> shop;
    ToolBarItemSide badgeSide = ToolBarItemSide::right;
};

/// An offer that sells a ladder of lots, one after another.
class CascadeOfferBehaviour : public SpecialOfferBehaviour {
public:
    std::string previousPurchasesKey = "PREV_PURCHASES";
    std::vector<Sprite> queueOfBackgrounds;
    FIELDS_AFTER(SpecialOfferBehaviour, previousPurchasesKey, queueOfBackgrounds)

    /// Steps bought on this device.
    int previousPurchasesCount = 0;

    void StartOffer(std::shared_ptr<SpecialOfferPayload> offer) override;
    void OnSuccessPurchase();
    /// A step keeps its background while it climbs the ladder.
    const Sprite& BackgroundOfSlot(std::size_t lotIdx) const;
};

}  // namespace Scripts
