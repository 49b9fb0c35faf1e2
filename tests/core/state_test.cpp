/*
 * Covers the player's state from single observed values up to the inventory, the clock, the stored
 * preferences and the game parameters. Server replies are merged as JSON into shared instances,
 * which RecreateInventory and SetGameParams replace while other data has to survive. The tests
 * therefore look at the state both before and after a replacement or a restart.
 */
#include "core/hooks.h"
#include "core/json/json.h"
#include "core/state/inventory_and_parameters.h"
#include "tests/support/phone_test.h"

namespace Scripts {
namespace {

using testing::ElementsAre;

TEST(AttentibleValueTest, TellsOfChangesBeforeAndAfterStoring) {
    AttentibleValue<std::int64_t> coins;
    std::vector<std::string> heard;
    coins.SetValue(100);
    coins.OnChange.Add(nullptr, [&](auto now) { heard.push_back(fmt::format("{} reads {}", now, coins.Value())); });
    coins.OnChange_OldNew.Add(
        nullptr, [&](auto old, auto now) { heard.push_back(fmt::format("{}>{} reads {}", old, now, coins.Value())); });
    coins.SetValue(100);
    static_cast<IAttentibleValue&>(coins).SetValue(std::string("wrong type"));
    static_cast<IAttentibleValue&>(coins).SetValue(std::int64_t{150});
    // The listener for old and new values runs before the value is stored and still reads 100; the
    // other runs afterwards and reads 150. Setting an equal value or one of the wrong type tells
    // nobody.
    EXPECT_THAT(heard, ElementsAre("100>150 reads 100", "150 reads 150"));
}

TEST(AttentibleValueTest, EmptyAndMerelyAlikeReferencesCountAsChanges) {
    AttentibleValue<std::shared_ptr<Zandor>> target;
    int changes = 0;
    target.OnChange.Add(nullptr, [&](const auto&) { ++changes; });
    // Setting null over null counts as a change, and so do two separate objects with equal
    // content. Only setting the very same object again is silent, which leaves three.
    target.SetValue(nullptr);
    target.SetValue(std::make_shared<Zandor>());
    target.SetValue(std::make_shared<Zandor>());
    target.SetValue(target.Value());
    EXPECT_EQ(changes, 3);
}

using StateTest = PhoneTest;

TEST_F(StateTest, RepliesMergeIntoTheInventory) {
    auto& inventory = Inventory::Instance();
    MergeJson(R"({"coins":5000000000,"spins":3,"lastWinResource":"SHIELD","lastSpinTick":"noon",
        "buildingsLevels":[1,2],"buildingsBroken":[true,false],"finishedTutorials":["A"]})",
              inventory);
    // The second reply shows what null and absence mean: coins, the win resource and the spins
    // stay as they were, while the optional tick is cleared. The two building lists are replaced
    // and the finished tutorials are appended.
    MergeJson(R"({"coins":null,"lastSpinTick":null,"serverTimeTs":null,
        "buildingsLevels":[3,4],"buildingsBroken":[false,false],"finishedTutorials":["B"]})",
              inventory);
    EXPECT_EQ(inventory.Coins.Value(), 5'000'000'000);
    EXPECT_EQ(inventory.Spins.Value(), 3);
    EXPECT_EQ(inventory.LastWinResource.Value(), Resource::SHIELD);
    EXPECT_EQ(inventory.LastSpinTick.Value(), std::nullopt);
    EXPECT_THAT(inventory.buildingsLevels, ElementsAre(3, 4));
    EXPECT_THAT(inventory.buildingsBroken, ElementsAre(false, false));
    EXPECT_THAT(inventory.finishedTutorials, ElementsAre("A", "B"));
}

TEST_F(StateTest, TheServersClockOutlivesTheInventory) {
    MergeJson(R"({"serverTimeTs":1700000000})", Inventory::Instance());
    // The difference between the server's clock and the device's must be kept outside the
    // inventory, or it would be lost here.
    InventoryAndParameters::Instance().RecreateInventory();
    clock.Pass(61.5);
    // Of the 61.5 seconds that passed, the half is cut off.
    EXPECT_EQ(Inventory::GetCurrentTime(), 1'700'000'061);
}

TEST_F(StateTest, AnImpossibleServerTimeLeavesTheClockAlone) {
    auto& serverTime = Inventory::Instance().serverTimeTs;
    serverTime.SetValue(1'700'000'000);
    // At these extremes, working out the difference from the device's clock could overflow, so
    // such values must be ignored.
    for (const std::int64_t time : {INT64_MIN, INT64_MAX}) {
        serverTime.SetValue(time);
        EXPECT_EQ(Inventory::GetCurrentTime(), 1'700'000'000) << time;
    }
}

TEST_F(StateTest, TheBetAndTheLastWatchedNoticeStayOnTheDevice) {
    EXPECT_EQ(Inventory::GetLastWatchedNotification(), 0);
    Inventory::SetLastWatchedNotification(77);
    InventoryAndParameters::Instance().RecreateInventory();
    // Set after the inventory was replaced, so that the new one must be storing the bet as well.
    Inventory::Instance().betMultiplier.SetValue(2);

    Restart();
    // The inventory is created before the frames run, so that work it puts off to a later frame is
    // done when the bet is read.
    Inventory::Instance();
    RunFrames();
    EXPECT_EQ(Inventory::Instance().betMultiplier.Value(), 2);
    EXPECT_EQ(Inventory::GetLastWatchedNotification(), 77);
    EXPECT_EQ(phone.preferences->GetString("WATCHED_NOTIFY"), R"({"value":77})");
}

TEST_F(StateTest, ParametersYieldTheValuesOfTheLocation) {
    CoreHooks::Get().GetVillageIdentifiers.Set(nullptr, [] { return std::vector<std::string>{"farm", "reef"}; });
    auto& owner = InventoryAndParameters::Instance();
    owner.SetGameParams(FromJson<GameParams>(R"({"VILLAGES_MODELS":["reef","moon","reef"],"SPINS_CAPS":[50,60],
        "SHIELDS_CAPS":[],"REFERRALS_SINGLE_REWARDS":[{"spins":20}],"VILLAGES_COSTS":[[[1,2],[3,4]]],
        "GAME_EVENTS_PARAMS":{"e":{"NOTIFICATIONS":[{"template":"T"}]}},
        "SHOP_ITEMS_MAP":{"c":{}},"SHOP_BALANCE":{"COINS":[{"c":1},{"c":2}]}})"));
    // The models turn into positions in the village list, where farm is 0 and reef is 1. The
    // unknown moon becomes 0.
    EXPECT_THAT(GameParams::Instance().villagesSequence, ElementsAre(1, 0, 1));
    // The reply does not contain this limit, so its default remains.
    EXPECT_EQ(GameParams::Instance().INVITE_REWARD_LIMIT, 250);
    EXPECT_EQ(GameParams::Instance().GAME_EVENTS_PARAMS.at("e").NOTIFICATIONS.at(0).textTemplate, "T");

    auto& inventory = Inventory::Instance();
    // Set beforehand to show that an empty list of caps leaves the present value alone.
    inventory.shieldsCap = 3;
    // A location past the end takes the last entry, so 7 gives 60, and -1 gives 0. The loop ends
    // at 7, which is why the shop checked below uses the second row of its balance.
    for (const auto& [location, spinsCap] : {std::pair{-1, 0}, {0, 50}, {7, 60}}) {
        inventory.Location.SetValue(location);
        owner.InitInventoryValuesFromGameParams();
        EXPECT_EQ(inventory.spinsCap, spinsCap) << location;
    }
    EXPECT_EQ(inventory.shieldsCap, 3);
    EXPECT_EQ(inventory.reffSingleReward.spins, 20);
    EXPECT_EQ(inventory.currentShop.shopCoins.at(0).count, 2);
}

TEST_F(StateTest, ANewDownloadKeepsTheReferralsAndLeavesTheOldRecordReadable) {
    auto& old = GameParams::Instance();
    old.referralsInfo = ReferralsInfo{.referralsCount = 4};
    InventoryAndParameters::Instance().SetGameParams({.COUNT_TO_ADD_SPIN = 5});
    EXPECT_EQ(GameParams::Instance().referralsInfo.value().referralsCount, 4);
    // The old reference is read after the replacement, so the replaced record has to stay alive
    // with its own values.
    EXPECT_EQ(old.COUNT_TO_ADD_SPIN, 0);
}

TEST_F(StateTest, TheRaidTargetIsReloadedWhenItsChannelSaysItChanged) {
    std::vector<std::string> calls;
    std::function<void(const std::string&)> push;
    auto& hooks = CoreHooks::Get();
    hooks.UnsubscribeFromPlayer.Set(nullptr, [&] { calls.emplace_back("leave"); });
    hooks.GetZandor.Set(nullptr, [&] {
        // The id is the number of calls noted so far, which tells one load from the next: 1 after
        // the first leave, and 4 after the second.
        return FromResult(std::make_shared<Zandor>(Zandor{{.globalId = std::to_string(calls.size()), .location = 8}}));
    });
    hooks.SubscribeToPlayer.Set(nullptr, [&](const auto& id, auto onMessage) {
        calls.push_back("follow " + id);
        push = onMessage;
    });
    hooks.PreloadVillage.Set(nullptr, [&](int location) { calls.push_back(fmt::format("village {}", location)); });

    Await(Inventory::Instance().LoadZandor());
    // A copy of the callback is called because the reload subscribes again and assigns to push
    // while the call is still running. The message about attacks changes nothing; the one about
    // raids causes the reload.
    for (const auto* message : {"zandorForAttackChanged", "zandorForRaidChanged"}) std::function{push}(message);
    EXPECT_EQ(Inventory::Instance().zandor.Value()->globalId, "4");
    InventoryAndParameters::Instance().RecreateInventory();
    // This subscription belongs to the inventory that was just replaced, so the message must not
    // start another load.
    push("zandorForRaidChanged");
    EXPECT_THAT(calls, ElementsAre("leave", "follow 1", "village 8", "leave", "follow 4", "village 8"));
}

}  // namespace
}  // namespace Scripts
