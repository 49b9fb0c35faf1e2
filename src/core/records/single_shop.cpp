/*
 * Builds the shop's lists for one location by looking up each item id in the balance tables. An id
 * goes into a list for each kind of amount it has there, and words inside the id decide between
 * the ordinary and the instant lists.
 */
#include "core/records/single_shop.h"

#include <optional>

#include "core/records/per_location.h"

namespace Scripts {
namespace {

template <class T>
std::optional<T> AmountOf(const std::string& id, const std::vector<std::map<std::string, T>>& balance, int location) {
    // An id missing from the location's entry gives no amount, even if another location's entry
    // has it.
    const auto* amounts = EntryForLocation(balance, location);
    if (!amounts || !amounts->contains(id)) return std::nullopt;
    return amounts->at(id);
}

}  // namespace

SingleShop::SingleShop(const OrderedMap<ShopProducts>& shopMap, const ShopBalance& shopBalance, int location) {
    for (const auto& [id, products] : shopMap) {
        const auto idHas = [&](std::string_view word) { return id.find(word) != std::string::npos; };
        const auto lotOf = [&](std::int64_t count) { return ShopLot{count, id, products.android, products.ios}; };

        if (const auto coins = AmountOf(id, shopBalance.COINS, location)) {
            (idHas("instant_coins") ? shopInstantOffers : shopCoins).push_back(lotOf(*coins));
        }
        if (const auto spins = AmountOf(id, shopBalance.SPINS, location)) {
            (idHas("instant_spins") ? shopInstantOffers : shopSpins).push_back(lotOf(*spins));
        }

        const auto exp = AmountOf(id, shopBalance.PET_EXP, location);
        const auto food = AmountOf(id, shopBalance.PET_FOOD_PACKS, location);
        if (exp && idHas("instant")) shopInstantPetExp.push_back(lotOf(*exp));
        if (food && idHas("instant")) shopInstantPetFood.push_back(lotOf(*food));
        // An empty optional compares less than 0, so a pack needs both amounts present and
        // positive. The instant lists above need only the one amount, which may be 0.
        if (exp > 0 && food > 0) shopPetPack.push_back({lotOf(*food), *exp});
    }
}

}  // namespace Scripts
