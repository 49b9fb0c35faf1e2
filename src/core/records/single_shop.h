#pragma once

#include <map>

#include "core/json/containers.h"
#include "core/records/shop_lot.h"

namespace Scripts {

/// The store's product ids of one shop item.
struct ShopProducts {
    std::string android;
    std::string ios;
    FIELDS(android, ios)
};

/// What each shop item grants: per location, the amounts by item id.
struct ShopBalance {
    std::vector<std::map<std::string, std::int64_t>> COINS;
    std::vector<std::map<std::string, int>> SPINS;
    std::vector<std::map<std::string, int>> PET_EXP;
    std::vector<std::map<std::string, int>> PET_FOOD_PACKS;
    FIELDS(COINS, SPINS, PET_EXP, PET_FOOD_PACKS)
};

/// The shop's catalogue at one location, each list in the server's order.
struct SingleShop {
    SingleShop() = default;
    SingleShop(const OrderedMap<ShopProducts>& shopMap, const ShopBalance& shopBalance, int location);

    std::vector<ShopLot> shopCoins;
    std::vector<ShopLot> shopSpins;
    std::vector<ShopLot> shopInstantOffers;
    std::vector<ShopLotDouble> shopPetPack;
    std::vector<ShopLot> shopInstantPetExp;
    std::vector<ShopLot> shopInstantPetFood;
};

}  // namespace Scripts
