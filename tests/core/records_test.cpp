/*
 * Reads reward and shop records from JSON and checks the values worked out from them: the count
 * for a location, the alternative member names, and the lists into which SingleShop sorts its
 * products.
 */
#include <gmock/gmock.h>

#include "core/json/json.h"
#include "core/records/single_shop.h"

namespace Scripts {
namespace {

TEST(RewardByLocationTest, TakesTheLastStepReached) {
    auto reward = FromJson<RewardByLocation>(R"({"type":"coin","count":1,"items":[
        {"value":100,"startLevel":0},{"value":50,"startLevel":5},{"value":80,"startLevel":2}]})");
    // The steps are not sorted by level, and the last one in the list that has been reached wins.
    // At location 6 all three are reached, so the count is 80 and not the 50 that starts at level
    // 5. Location -1 reaches none and leaves the count of 1, which is why it comes first.
    for (const auto& [location, count] : {std::pair{-1, 1}, {0, 100}, {2, 80}, {6, 80}}) {
        reward.SetLocation(location);
        EXPECT_EQ(reward.count, count) << location;
    }
}

TEST(ShopLotTest, AcceptsTheSpellingOfOffers) {
    const auto lot = FromJson<ShopLotDouble>(R"({"id":"a","androidPurchaseId":"b","iosPurchaseId":"c","count2":4})");
    EXPECT_EQ(std::tie(lot.shopItemId, lot.androidId, lot.iosId, lot.count2), std::tuple("a", "b", "c", 4));
}

TEST(SingleShopTest, SortsItemsIntoListsInTheServersOrder) {
    const auto items = FromJson<OrderedMap<ShopProducts>>(R"({"z_coins":{"android":"az","ios":"iz"},"both":{},
        "instant_coins":{},"instant_spins":{},"pack":{},"exp_only":{},"instant_pet":{},"unused":{}})");
    const auto balance = FromJson<ShopBalance>(R"({
        "COINS":[{"z_coins":1},{"both":20,"z_coins":5000000000,"instant_coins":30}],
        "SPINS":[{"both":4,"instant_spins":5}],
        "PET_EXP":[{"pack":500,"exp_only":9,"instant_pet":70}],
        "PET_FOOD_PACKS":[{"pack":3,"instant_pet":1}]})");
    // The third argument lies past the single row of each balance list, and that row is used all
    // the same.
    const SingleShop shop(items, balance, 12);

    const auto listed = [](const auto& lots) {
        std::string text;
        for (const auto& lot : lots) text += fmt::format("{}={} ", lot.shopItemId, lot.count);
        return text;
    };
    // The order is that of the items, not of the balance, where both comes first. The count does
    // not fit into 32 bits.
    EXPECT_EQ(listed(shop.shopCoins), "z_coins=5000000000 both=20 ");
    EXPECT_EQ(listed(shop.shopSpins), "both=4 ");
    EXPECT_EQ(listed(shop.shopInstantOffers), "instant_coins=30 instant_spins=5 ");
    // The product exp_only is missing because it has no count under PET_FOOD_PACKS. A pack takes
    // its count from there and its count2 from PET_EXP.
    EXPECT_EQ(listed(shop.shopPetPack), "pack=3 instant_pet=1 ");
    EXPECT_EQ(listed(shop.shopInstantPetExp), "instant_pet=70 ");
    EXPECT_EQ(listed(shop.shopInstantPetFood), "instant_pet=1 ");
    EXPECT_EQ(shop.shopPetPack[0].count2, 500);
    EXPECT_EQ(shop.shopCoins[0].androidId + shop.shopCoins[0].iosId, "aziz");
    // An empty balance must give empty lists, not a read from a row that does not exist.
    EXPECT_TRUE(SingleShop(items, {}, 0).shopCoins.empty());
}

}  // namespace
}  // namespace Scripts
