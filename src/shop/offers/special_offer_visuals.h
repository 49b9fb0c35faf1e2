#pragma once

#include "core/prelude.h"
#include "core/records/shop_lot.h"

namespace Scripts {

class GiftParticle_Item;
class SpecialOfferBehaviour;

/// What the player sees of an offer's purchase, whether it began in the popup or on the banner.
class SpecialOfferVisuals : public Component {
public:
    /// Seconds from one reward's appearance to the next, unless each is waited for.
    float itemsSequenceDelay = 1;
    bool waitForRewardSequence = false;
    bool updateInventory = true;
    FIELDS(itemsSequenceDelay, waitForRewardSequence, updateInventory)

    void Initialize(std::shared_ptr<SpecialOfferBehaviour> offer) { offerBeh = std::move(offer); }

    /// Blocks all input and buys the lot, leaving the inventory for the particles to fill. One of the two calls below
    /// has to follow; both give the input back.
    static Task<bool> BeginPurchase(const ShopLot& lot);
    /// Takes the player to the slot machine, flies the rewards to their counters and counts the purchase.
    Task<> OnSuccessPurchase(std::function<Task<>()> onCloseSuccessPopup, std::vector<Reward> rewards);
    static void OnFailPurchase();

private:
    Task<> GoToSlotMachine();
    Task<> Settle(std::vector<Ref<GiftParticle_Item>> particles, Task<> allCredited);

    std::shared_ptr<SpecialOfferBehaviour> offerBeh;
};

}  // namespace Scripts
