#pragma once

#include "core/records/reward.h"

namespace Scripts {

/// One thing to buy, in the shop or in an offer.
struct ShopLot {
    std::int64_t count = 0;
    std::string shopItemId;
    std::string androidId;
    std::string iosId;
    /// The price of an offer's lot that has no store product; 0 or less is free.
    int coinsPrice = 0;
    std::vector<Reward> rewards;
    FIELDS(count, shopItemId, androidId, iosId, coinsPrice, rewards)

    /// Offers spell the ids differently.
    void VisitAliases(auto&& visit) {
        visit("id", shopItemId);
        visit("androidPurchaseId", androidId);
        visit("iosPurchaseId", iosId);
    }
};

/// A pet pack: `count` food packs and `count2` experience.
struct ShopLotDouble : ShopLot {
    int count2 = 0;
    FIELDS_AFTER(ShopLot, count2)
};

}  // namespace Scripts
