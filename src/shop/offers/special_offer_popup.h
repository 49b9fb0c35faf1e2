#pragma once

#include "backend/records/offers.h"
#include "core/format/time_span.h"
#include "ui/popups/popup.h"

namespace engine {
class GridLayout;
}

namespace Scripts {

class SpecialOfferBehaviour;
class SpecialOfferRewardItem;
class SpecialOfferVisuals;

/// Presents a running offer and sells its first lot.
class SpecialOffer_Popup : public Popup {
public:
    Ref<Button> exitButton;
    Ref<Button> buyButton;
    Ref<GridLayout> rewardsGrid;
    Ref<SpecialOfferRewardItem> rewardsTemplate;
    Ref<Label> priceTextField;
    /// These three labels are optional.
    Ref<Label> timeLeftTextField;
    Ref<Label> avaliableTextField;
    Ref<Label> locationText;
    std::string timerFormatString = "Time left: {0}";
    std::string avalibleFormatString = "{0}/{1} avaliable";
    Ref<SpecialOfferVisuals> visuals;
    FIELDS_AFTER(Popup, exitButton, buyButton, rewardsGrid, rewardsTemplate, priceTextField, timeLeftTextField,
                 avaliableTextField, locationText, timerFormatString, avalibleFormatString, visuals)

    /// Fills the popup and makes it the offer's current one.
    virtual void Initialize(std::shared_ptr<SpecialOfferBehaviour> offer);
    void OnTimerTick(TimeSpan remaining) const;

    /// The offer may have changed, or ended, while the popup waited for its turn.
    Task<> TaskToRun() override;

protected:
    void Awake() override;

    virtual void SetRewardData(const SpecialOfferPayload& data);
    virtual void SetAvailable();
    virtual Task<> Buy(ShopLot lot);
    virtual Task<> OnSuccessPurchase();
    virtual void OnFailPurchase();

    std::shared_ptr<SpecialOfferBehaviour> offerBeh;
    /// Those of the lot on sale.
    std::vector<Reward> rewards;
    /// The buy button does nothing meanwhile.
    bool isBisy = false;

private:
    Task<> Close();
    void OnExitClick() { Close(); }
    void OnBuyButtonClick();
};

// These differ only in their templates.
class FirstTimePackPopup : public SpecialOffer_Popup {};
class AchievementPack_Popup : public SpecialOffer_Popup {};
class AlmostThere_Popup : public SpecialOffer_Popup {};

}  // namespace Scripts
