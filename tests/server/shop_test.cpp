/*
 * These tests cover what a player gets for a store receipt, for coins or for a free lot. Receipt
 * buys a product in the sandbox store, Purchase wraps the result in a request, and Offers lists
 * what is on sale to the guest. Many requests are sent twice, since a repeat must leave the player
 * with what the first one gave.
 */
#include "tests/server/server_test.h"

namespace server {

class ShopTest : public ServerTest {
protected:
    std::string Receipt(const std::string& item) {
        return Sandbox("store/purchase", {{"productId", "zandor." + item}})["receipt"];
    }

    // The default token is no receipt: it serves for lots without a store product and for requests
    // that must fail.
    static Json Purchase(const std::string& item, const std::string& token = "some text") {
        return {{"platform", "android"}, {"token", token}, {"shopItemId", item}};
    }

    Json Offers() { return me.Call("PrepareShopSpecialOffers", {{"offerPlace", "shop"}}); }
};

TEST_F(ShopTest, AReceiptGrantsTheListedAmountOnceAndToOnePlayer) {
    // With no coins to begin with, the total in the answer equals the amount granted. The location
    // matches the index 3 used in the price list below.
    Set(me, {{"coins", 0}, {"location", 3}});
    const auto purchase = Purchase("coins_2", Receipt("coins_2"));
    const auto listed = me.Call("GetGameParams")["SHOP_BALANCE"]["COINS"][3]["coins_2"];
    for (int send = 0; send < 2; ++send) EXPECT_EQ(me.Call("ShopPurchase", purchase)["coins"], listed);
    // For another player the used receipt is answered with an unchanged balance, not with a grant.
    EXPECT_EQ(Guest().Call("ShopPurchase", purchase)["coins"], balance.tutorials.start.coins);
}

TEST_F(ShopTest, ForgedAndMisappliedReceiptsAreRefused) {
    auto altered = Receipt("coins_1");
    // Both names have seven characters, so only the product changes and the rest of the receipt
    // stays intact.
    altered.replace(altered.find("coins_1"), 7, "coins_6");
    const std::string foreign = LivelyServer().Sandbox("store/purchase", {{"productId", "zandor.coins_6"}})["receipt"];
    // The third token is a genuine receipt for another product, and the last names the right
    // product but comes from another server.
    for (const auto& token :
         {std::string("some text"), std::string("{\"Payload\":1}"), Receipt("coins_1"), altered, foreign}) {
        EXPECT_EQ(me.ErrorOf("ShopPurchase", Purchase("coins_6", token)), "INVALID_RECEIPT") << token;
    }
    EXPECT_EQ(me.Has("coins"), balance.tutorials.start.coins);
}

TEST_F(ShopTest, TheStoreSellsExactlyTheProductsThatTheGameRegisters) {
    const auto params = me.Call("GetGameParams"), store = Sandbox("store/products");
    std::vector<std::string> registered, sold;
    for (const auto& ids : params["SHOP_ITEMS_MAP"]) registered.push_back(ids["android"]);
    for (const auto& product : store["products"]) sold.push_back(product["id"]);
    // Comparing vectors checks the order as well as the contents.
    EXPECT_EQ(registered, sold);
    EXPECT_THAT(sold, testing::Contains("zandor.starter_pack"));
}

TEST_F(ShopTest, ACascadeSellsItsStepsInOrderAndEachOnce) {
    // Even the first step is refused until the offer runs; after that, the fourth is refused
    // because it is not its turn.
    EXPECT_EQ(me.ErrorOf("ShopPurchase", Purchase("treasure_trail_1")), "NOT_ALLOWED");
    control.StartOffer(me.id, "treasure_trail");
    EXPECT_EQ(me.ErrorOf("ShopPurchase", Purchase("treasure_trail_4")), "NOT_ALLOWED");

    const int steps = Offers()[0]["maxCount"];
    for (int step = 0; step < steps; ++step) {
        const auto offer = Offers().at(0);
        EXPECT_EQ(offer["curCount"], step);
        EXPECT_GE(offer["shopLots"].size(), 3U);
        const auto& lot = offer["shopLots"][0];
        // A lot without an androidId is not paid for in the store, so any text will do as its
        // token.
        const auto purchase = Purchase(lot["shopItemId"],
                                       TextMember(lot, "androidId").empty() ? "some text" : Receipt(lot["shopItemId"]));
        // A lot priced at 100 coins is refused with 99 and sold with exactly 100.
        if (const Coins price = lot["coinsPrice"]; price > 0) {
            Set(me, {{"coins", price - 1}});
            EXPECT_EQ(me.ErrorOf("ShopPurchase", purchase), "NOT_ENOUGH_COINS");
        }
        // Holding just the price and no spins, the player ends up with the rewards alone.
        Set(me, {{"coins", lot["coinsPrice"]}, {"spins", 0}});
        std::map<std::string, Coins> promised;
        for (const auto& reward : lot["rewards"]) promised[reward["type"]] = reward["count"];
        for (int send = 0; send < 2; ++send) me.Call("ShopPurchase", purchase);
        // A reward type missing from the lot reads as 0 from the map, so the step must not grant
        // it either.
        EXPECT_EQ(me.Has("coins"), promised["coin"]) << step;
        EXPECT_EQ(me.Has("spins"), promised["spin"]) << step;
    }
    EXPECT_EQ(Offers(), Json::array());
}

TEST_F(ShopTest, APaidOfferIsHonouredAfterItsEnd) {
    control.StartOffer(me.id, "starter_pack", 60);
    // Worked out while the offer is still listed, because its lots cannot be read after the end.
    const auto spins = me.Has("spins") + Offers()[0]["shopLots"][0]["rewards"][0]["count"].get<int>();
    // The end is exclusive: a 60-second offer is already gone at second 60.
    now += 60;
    EXPECT_EQ(Offers(), Json::array());
    EXPECT_EQ(me.Call("ShopPurchase", Purchase("starter_pack", Receipt("starter_pack")))["spins"], spins);
}

TEST(OfferTest, AnOfferPopsUpOnlyAtItsPlaceAndRestsBetweenRuns) {
    // A plain LivelyServer is used because ServerTest silences what the server starts by itself.
    LivelyServer lively;
    const auto popupsAt = [](const Client& player, const char* place) {
        std::string ids;
        for (const auto& offer : player.Call("PrepareShopSpecialOffers", {{"offerPlace", place}})) {
            // Joining the ids makes one comparison prove both which offer pops up and that no
            // other does.
            if (offer["uiShowPopup"]) ids += offer["id"].get<std::string>();
        }
        return ids;
    };
    const auto me = lively.Guest();
    EXPECT_EQ(popupsAt(me, "startgame"), "starter_pack");
    EXPECT_EQ(popupsAt(me, "lowspin"), "spin_rush");
    EXPECT_EQ(popupsAt(me, "changeLocation"), "new_village");
    lively.now += 3 * 3600;
    EXPECT_EQ(popupsAt(me, "lowspin") + popupsAt(me, "changeLocation"), "");
    // Moving to another village brings this offer back with no time passing, while the low-spin
    // offer is still resting.
    lively.Set(me, {{"location", 1}});
    EXPECT_EQ(popupsAt(me, "changeLocation"), "new_village");
    // Six hours after its first run the low-spin offer returns; at three hours it was still
    // silent.
    lively.now += 3 * 3600;
    EXPECT_EQ(popupsAt(me, "lowspin"), "spin_rush");

    // Players who start with no tutorial finished get no popup on entering the game.
    lively.control.StartNewPlayersWith({});
    EXPECT_EQ(popupsAt(lively.Guest(), "startgame"), "");
}

}  // namespace server
