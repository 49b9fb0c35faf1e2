/*
 * These tests cover the payouts of the slot machine and the events that its spins feed. Win forces
 * a named outcome where an exact amount matters, while plain spins are drawn by the server, whose
 * fixed seed makes them repeatable. Expected amounts are computed from the shipped balance, and
 * time passes only when a test moves the clock.
 */
#include "server/support/lookup.h"
#include "tests/server/server_test.h"

namespace server {

using SlotsTest = ServerTest;

TEST_F(SlotsTest, ABetMultipliesCostAndPrizeEvenBelowItsThreshold) {
    const int multiplier = balance.slots.bets[2].multiplier;
    // The second argument of Scaled is the location, which is set to 1 below; the bet then
    // multiplies the scaled prize.
    const auto prize = balance.Scaled(FindById(balance.slots.outcomes, "coin_3")->reward, 1) * multiplier;
    // The spins equal the cost of the bet, so it can be paid exactly once and leaves 0.
    Set(me, {{"spins", multiplier}, {"coins", 0}, {"location", 1}});
    EXPECT_EQ(Win(me, "coin_3", 2)["reward"], prize);

    const auto inventory = me.Inventory();
    EXPECT_EQ(inventory["coins"], prize);
    EXPECT_EQ(inventory["spins"], 0);
    EXPECT_EQ(inventory["lastWin"], prize);
    EXPECT_EQ(inventory["lastWinResource"], "COIN");
    EXPECT_EQ(me.ErrorOf("DoSpin", {{"betMultiplierIndex", 0}}), "NOT_ENOUGH_SPINS");
}

TEST_F(SlotsTest, ShieldsAboveTheCapBecomeSpins) {
    const int cap = balance.villages[0].shieldsCap;
    Set(me, {{"spins", 20}, {"shields", cap - 1}});
    Win(me, "shield", 2);
    EXPECT_EQ(me.Has("shields"), cap);
    // With a multiplier of 3, for example, 20 - 3 leaves 17 spins; one of the three shields
    // reaches the cap and the other two come back as spins, making 19. Any other multiplier gives
    // the same sum.
    EXPECT_EQ(me.Has("spins"), 19);
}

TEST_F(SlotsTest, SpinsRefillInWholeStepsFromWhenTheyFellBelowTheCap) {
    const auto& [step, period] = std::pair{balance.slots.refillSpins, balance.slots.refillSeconds};
    const int cap = balance.villages[0].spinsCap;
    Set(me, {{"spins", cap}});
    // Time spent at the cap must not be credited later, so ten periods pass before the first spin.
    now += 10 * period;
    // The one spin beyond three steps keeps the cap from clipping the third refill. With a step of
    // 5, 16 spins are used and three refills end at cap - 1.
    for (int spin = 0; spin < 3 * step + 1; ++spin) Win(me, "miss");
    const Seconds fell = now;
    EXPECT_EQ(me.Has("lastSpinTickTs"), fell);

    // One second short of a period gives nothing. After three periods and 7 seconds the tick time
    // moves by three periods only, so the 7 seconds count towards the next step.
    for (const auto& [elapsed, steps] : {std::pair{period - 1, 0}, {period, 1}, {3 * period + 7, 3}}) {
        now = fell + elapsed;
        EXPECT_EQ(me.Has("spins"), cap - 1 - (3 - steps) * step) << elapsed;
        EXPECT_EQ(me.Has("lastSpinTickTs"), fell + steps * period) << elapsed;
    }
    now += 100 * period;
    EXPECT_EQ(me.Has("spins"), cap);
}

TEST_F(SlotsTest, TheReelsShowWhatWasPaidAndNothingElse) {
    constexpr int kSpins = 400;
    const auto& event = *FindById(balance.events, "acorn_harvest");
    control.StartEvent(event.id);
    Set(me, {{"spins", kSpins}});
    std::set<std::string> seen;
    int tokens = 0;
    for (int i = 0; i < kSpins; ++i) {
        const auto spin = me.Spin();
        const std::vector<std::string> reels = spin["slotsCombination"];
        const auto& outcome = *FindById(balance.slots.outcomes, spin["winSlots"].get<std::string>());
        ASSERT_EQ(reels.size(), 3U);
        for (const auto& symbol : reels) {
            // A symbol may be the event's token, or appear exactly as often as the outcome pays
            // for, or be a filler shown once or twice. Three equal fillers would look like a win
            // that was not paid.
            const auto shown = std::ranges::count(reels, symbol), paid = std::ranges::count(outcome.symbols, symbol);
            EXPECT_TRUE(symbol == event.token || shown == paid ||
                        (Contains(balance.slots.fillers, symbol) && shown < 3))
                << spin;
        }
        // Two tokens on the reels pay tokensBalance[1]; with none the condition is false, which
        // keeps the index from becoming -1.
        if (const auto shown = std::ranges::count(reels, event.token)) tokens += event.tokensBalance[shown - 1];
        seen.insert(outcome.id);
    }
    // Each outcome has to turn up within the 400 spins, or its reels would go unchecked.
    EXPECT_EQ(seen.size(), balance.slots.outcomes.size());
    EXPECT_GT(tokens, 0);
    EXPECT_EQ(Stored(me.id, "events.acorn_harvest.tokensCount"), tokens);
}

using EventTest = ServerTest;

TEST_F(EventTest, ARefreshPaysEveryReachedTierOnceWithTheBonusOnlyDuringMania) {
    const auto& tiers = FindById(balance.events, "lantern_night")->tiers;
    const Json id = {{"id", "lantern_night"}};
    control.StartEvent("lantern_night", {.maniaStartsAfter = 10, .maniaDuration = 10});
    Set(me, {{"location", 2}});
    me.Call("GetGameEventsInfo");

    // Emptying the purse first makes the return value what this step alone paid. Tiers paid
    // earlier are not paid again, so calls must go upwards, and the second refresh must add
    // nothing.
    const auto coinsForReaching = [&](int tier) {
        Set(me, {{"events.lantern_night.tokensCount", tiers[tier].cap}, {"coins", 0}});
        for (int send = 0; send < 2; ++send)
            EXPECT_EQ(me.Call("RefreshGameEventInfo", id)["info"]["currentTier"], tier);
        return me.Has("coins");
    };
    const auto params = me.Call("GetGameParams")["GAME_EVENTS_PARAMS"]["lantern_night"];
    EXPECT_EQ(params["TIERS"][0]["rewards"][0]["items"][2]["value"], coinsForReaching(1));
    // Ten seconds after the start the mania begins, so the bonuses count from here on.
    now += 10;
    // Jumping from tier 1 to tier 3 pays tiers 2 and 3 together, each with its bonus.
    EXPECT_EQ(
        coinsForReaching(3),
        balance.Scaled(tiers[2].reward.coins + tiers[2].bonus.coins + tiers[3].reward.coins + tiers[3].bonus.coins, 2));
    coinsForReaching(int(tiers.size()) - 1);
    // Once the last tier is reached, even a forced token outcome shows no lantern.
    EXPECT_THAT(Win(me, "token_3")["slotsCombination"], testing::Not(testing::Contains("lantern")));
    now += 60;
    EXPECT_EQ(me.Call("GetGameEventsInfo"), Json::array());
    now += 3600;
    EXPECT_EQ(me.Call("RefreshGameEventInfo", id), nullptr);
}

TEST_F(EventTest, AWavePaysEachBalloonOnceAndTheNextHasAHigherVersion) {
    const auto& event = *FindById(balance.events, "balloon_fair");
    control.StartEvent(event.id);
    Set(me, {{"coins", 0}, {"spins", 500}});
    const auto wave = me.Call("GetGameEventsInfo")[0]["info"];
    // The two taps beyond the last balloon must pay nothing.
    for (std::size_t tap = 0; tap < event.balloons.size() + 2; ++tap) {
        me.Call("RefreshGameEventInfo", {{"id", event.id}, {"args", {{"count", 1}}}});
    }
    std::map<std::string, Coins> promised;
    // Several steps can give the same type of reward, so the amounts are summed.
    for (const auto& step : wave["rewards"]) promised[step[0]["type"]] += step[0]["count"].get<Coins>();
    EXPECT_EQ(me.Has("coins"), promised["coin"]);
    EXPECT_EQ(me.Has("spins"), 500 + promised["spin"]);

    const auto othersWave = Guest().Call("GetGameEventsInfo")[0]["info"];
    for (int spin = 0; spin < event.spinsPerWave; ++spin) me.Spin();
    const auto next = me.Call("GetGameEventsInfo")[0]["info"];
    // Versions rise across players, not per player: the guest's wave comes after the first one,
    // and the next wave after the guest's.
    EXPECT_GT(othersWave["progressVersion"], wave["progressVersion"]);
    EXPECT_GT(next["progressVersion"], othersWave["progressVersion"]);
    // An index of -1 means that no balloon of the new wave has been tapped.
    EXPECT_EQ(next["progressIndex"], -1);
}

TEST(EventRotaTest, OneTokenEventRunsAtEveryHourAndStartsAfreshEachDay) {
    LivelyServer lively;
    const auto me = lively.Guest();
    const auto params = me.Call("GetGameParams")["GAME_EVENTS_PARAMS"];
    // A token won beforehand gives the last check something that must have disappeared.
    lively.Win(me, "token_1");
    for (int hour = 0; hour < 24; ++hour, lively.now += 3600) {
        int tokenEvents = 0;
        for (const auto& event : me.Call("GetGameEventsInfo")) {
            EXPECT_TRUE(params.contains(event["id"]));
            EXPECT_GT(event["endDateTs"], lively.now.load());
            // Tap events may run alongside, so they are left out of the count.
            tokenEvents += event["status"] == "active" && event["type"] != "tap";
        }
        EXPECT_EQ(tokenEvents, 1) << hour;
    }
    // The loop has moved the clock on by a full day, to the same hour at which the token was won.
    EXPECT_EQ(me.Call("GetGameEventsInfo")[0]["info"]["tokensCount"], 0);
}

}  // namespace server
