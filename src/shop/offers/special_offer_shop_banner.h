#pragma once

#include "core/records/shop_lot.h"
#include "ui/toolkit.h"

namespace engine {
class GridLayout;
}

namespace Scripts {

class SpecialOfferBehaviour;
class SpecialOfferRewardItem;
class SpecialOfferVisuals;

/// Sells a running offer's first lot at the top of the shop. Banners are pooled.
class SpecialOfferShopBanner : public Component {
public:
    Ref<GridLayout> rewardsGrid;
    Ref<SpecialOfferRewardItem> rewardsTemplate;
    Ref<Button> buyButton;
    Ref<Label> priceTextField;
    Ref<Label> timeLeftTextField;
    /// Left out for an offer without a limit.
    Ref<Label> avaliableTextField;
    std::string timerFormatString = "{0}";
    std::string avalibleFormatString = "IN STOCK {0}/{1}";
    Ref<SpecialOfferVisuals> visuals;
    FIELDS(rewardsGrid, rewardsTemplate, buyButton, priceTextField, timeLeftTextField, avaliableTextField,
           timerFormatString, avalibleFormatString, visuals)

    /// Raised when a purchase starts.
    Event<> onBuy;

    /// Shows the offer's present record.
    void Initialize(std::shared_ptr<SpecialOfferBehaviour> offer);
    const std::shared_ptr<SpecialOfferBehaviour>& OfferBeh() const { return offerBeh; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void ShowPrice() const;
    void SetAvailable() const;
    void OnBuyButtonClick();
    Task<> Buy(ShopLot lot);

    std::shared_ptr<SpecialOfferBehaviour> offerBeh;
};

}  // namespace Scripts
