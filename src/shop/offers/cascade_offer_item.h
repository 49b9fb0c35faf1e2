/*
 * Holds a slot's scene references and the reward visuals it has on loan.
 */
#pragma once

#include "core/records/shop_lot.h"
#include "ui/toolkit.h"

namespace Scripts {

class CascadeOfferBehaviour;
class ItemPointer;

/// One slot of a cascade's ladder.
class CascadeOffer_Item : public Component {
public:
    Ref<Node> itemsContainer;
    /// The price.
    Ref<Label> coinsText;
    Ref<Image> background;
    FIELDS(itemsContainer, coinsText, background)

    void SetReward(const CascadeOfferBehaviour& behaviour, std::size_t lotIdx, const ShopLot& lot);

private:
    Task<> AddRewardVisual(Reward reward);

    // Borrowed from DynamicPool and given back when the next lot is set. The order is that of
    // loading, not that of the lot's rewards.
    std::vector<Ref<ItemPointer>> rewardsInstances;
};

}  // namespace Scripts
