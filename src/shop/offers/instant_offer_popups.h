#pragma once

#include "core/records/shop_lot.h"
#include "ui/popups/popup.h"

namespace Scripts {

/// A small pack from the catalogue, offered at the moment the player runs out of something.
class InstantOffer_Popup : public Popup {
public:
    Ref<Button> exitButton;
    FIELDS_AFTER(Popup, exitButton)

protected:
    void Awake() override;

    /// Neither buying nor leaving is possible until the purchase has been handled.
    Task<> Buy(ShopLot lot);
    /// Hides the popup in the end.
    virtual Task<> OnSuccessPurchase() { return Hide(); }
    virtual void OnBuyingChanged(bool /*isBuying*/) {}

private:
    Task<> Exit();

    bool isBusy = false;
};

/// An instant offer of a single lot.
class InstantOfferLot_Popup : public InstantOffer_Popup {
public:
    Ref<Button> buyButton;
    Ref<Label> rewardText;
    Ref<Label> priceText;
    FIELDS_AFTER(InstantOffer_Popup, buyButton, rewardText, priceText)

protected:
    void Awake() override;
    /// Takes the first instant lot whose id contains the word, and shows its price. Without one there is nothing to
    /// buy.
    bool PickLot(std::string_view word);

    ShopLot lot;
};

class InstantOfferCoins_Popup : public InstantOfferLot_Popup {
public:
    InGameSoundSource additionalOpenSoundKey;
    FIELDS_AFTER(InstantOfferLot_Popup, additionalOpenSoundKey)

    /// Empty while one is open already.
    static Ref<InstantOfferCoins_Popup> Initialize(Callback onHideComplete = {});

protected:
    Task<> OnShow() override;
    Task<> OnHide() override;
    Task<> OnSuccessPurchase() override;

private:
    static inline PerRun<Ref<InstantOfferCoins_Popup>> _instance;
};

/// Also tells how long the player would have to wait for free spins.
class InstantOfferSpins_Popup : public InstantOfferLot_Popup {
public:
    Ref<Label> timerText;
    FIELDS_AFTER(InstantOfferLot_Popup, timerText)

    static Ref<InstantOfferSpins_Popup> Initialize(Callback onHideComplete = {}) {
        return CreateWithCallback<InstantOfferSpins_Popup>(std::move(onHideComplete));
    }

protected:
    Task<> OnShow() override;
    void OnDisable() override { refresh.Cancel(); }

private:
    Task<> RefreshTimer(CancellationToken token);

    CancellationSource refresh;
};

}  // namespace Scripts
