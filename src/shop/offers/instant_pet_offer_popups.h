#pragma once

#include "backend/inventory/inventory_flags.h"
#include "shop/offers/instant_offer_popups.h"

namespace Scripts {

/// One lot of a pet's instant offer.
class ShopBlockPetInstant : public Component {
public:
    Ref<Label> rewardText;
    Ref<Button> buyButton;
    Ref<Image> iconImage;
    Ref<Label> priceText;
    FIELDS(rewardText, buyButton, iconImage, priceText)

    void Initialize(const ShopLot& lot, const Sprite& icon, std::function<void()> onBuyClicked);
    void Enable() const { buyButton->interactable = true; }
    void Disable() const { buyButton->interactable = false; }
};

/// An instant offer with one block for each lot of a list.
class InstantOfferPet_Popup : public InstantOffer_Popup {
public:
    Ref<Node> contentParent;
    Ref<ShopBlockPetInstant> blockTemplate;
    /// By the lot's index; the last one serves any further lots.
    std::vector<Sprite> icons;
    /// Grows to span at least `widthRate` of the screen.
    Ref<Node> contentScale;
    float widthRate = 0.9f;
    FIELDS_AFTER(InstantOffer_Popup, contentParent, blockTemplate, icons, contentScale, widthRate)

protected:
    struct Goods {
        std::vector<ShopLot> lots;
        InventoryFlags field;
        std::string logPrefix;
    };
    virtual Goods GetGoods() const = 0;

    Task<> OnShow() override;
    Task<> OnSuccessPurchase() override;
    void OnBuyingChanged(bool isBuying) override;

private:
    void FillBlocks();
    void FitContent() const;

    std::vector<Ref<ShopBlockPetInstant>> blocks;
};

class InstantOfferPetExp_Popup : public InstantOfferPet_Popup {
public:
    static Ref<InstantOfferPetExp_Popup> Initialize(Callback onHideComplete = {}) {
        return CreateWithCallback<InstantOfferPetExp_Popup>(std::move(onHideComplete));
    }

protected:
    Goods GetGoods() const override;
};

class InstantOfferPetFood_Popup : public InstantOfferPet_Popup {
public:
    static Ref<InstantOfferPetFood_Popup> Initialize(Callback onHideComplete = {}) {
        return CreateWithCallback<InstantOfferPetFood_Popup>(std::move(onHideComplete));
    }

protected:
    Goods GetGoods() const override;
};

}  // namespace Scripts
