/*
 * Stages attacks, raids and bot visits against in-process servers and checks what the striker
 * earns, what the victim loses and which news and pushes follow. An attack has a fixed order: Win
 * gives the player one, NextZandorForAttack offers a target, and DoAttack sends back the village
 * as it was shown. A raid goes through NextZandorForRaid and DoRaid, but its target may be fetched
 * before the raid is won. The control object fixes targets and digs, so that sums can be compared
 * exactly.
 */
#include "tests/server/server_test.h"

namespace server {

class CombatTest : public ServerTest {
protected:
    // The striker starts with no coins, so a later balance is exactly what the test has earned.
    // The rival's building 1 stands at level 0, which gives the refusal cases something that
    // cannot be hit.
    CombatTest() {
        Set(me, {{"coins", 0}, {"spins", 1000}});
        Set(rival, {{"buildingsLevels", {2, 0, 1, 1, 1}}, {"coins", 10'000'000}});
    }

    /// Offers the rival as the attack's target.
    Json AimAtRival(int building) {
        // The target must be forced before NextZandorForAttack asks for one. The aim is built from
        // that reply, so it carries the levels the server has just shown.
        control.ForceAttackTarget(me.id, rival.id);
        return Client::AimAt(me.Call("NextZandorForAttack", {{"noFriends", false}}), building);
    }

    // The pet stays fed for 60 seconds of the test clock, so a test can put it to sleep by moving
    // `now` on by 60.
    void Wake(const Client& owner, const std::string& pet, int level = 0) {
        Set(owner, {{"activePetId", pet},
                    {"pets." + pet, {{"isUnlocked", true}, {"level", level}, {"wellFedTime", now + 60}}}});
    }

    // Initialised before the constructor's body runs, which already sets the rival's buildings and
    // coins.
    Client rival = Guest();
    const int multiplier = balance.slots.bets[1].multiplier;
};

TEST_F(CombatTest, AShieldTakesTheFirstBlowAndTheBuildingTheSecond) {
    Set(rival, {{"shields", 1}});
    const auto& pushed = Listen(rival);
    const auto& pushedToMe = Listen(me);
    for (const bool blocked : {true, false}) {
        Win(me, "attack", 1);
        const auto aim = AimAtRival(0);
        const auto reward = (blocked ? balance.combat.blockedAttackReward : balance.combat.attackReward) * multiplier;
        // The same aim is sent twice and must get the same reply. The coin total below holds one
        // blocked and one full reward, so the repeat pays nothing.
        for (int send = 0; send < 2; ++send) {
            EXPECT_EQ(me.Call("DoAttack", aim), Json({{"reward", reward}, {"hasShields", blocked}}));
        }
    }
    EXPECT_EQ(me.Has("coins"), (balance.combat.blockedAttackReward + balance.combat.attackReward) * multiplier);
    EXPECT_EQ(rival.Has("shields"), 0);
    EXPECT_EQ(rival.Inventory()["buildingsLevels"][0], 1);
    EXPECT_EQ(rival.Inventory()["buildingsBroken"][0], true);

    // News comes newest first: the blow that landed is at index 0, the blocked one at index 1.
    const auto news = rival.Call("GetNews");
    EXPECT_EQ(news[0]["eventType"], "attacked_success");
    EXPECT_EQ(news[1]["eventType"], "attacked_fail");
    EXPECT_GT(news[0]["timestamp"], news[1]["timestamp"]);
    ASSERT_EQ(pushed.size(), 2U);
    auto notice = Json::parse(pushed[1]);
    EXPECT_EQ(notice["action"], "attacked");
    EXPECT_EQ(notice["payload"]["timestamp"], news[0]["timestamp"]);
    EXPECT_EQ(notice["payload"]["zandorInfo"]["globalId"], me.id);
    EXPECT_TRUE(pushedToMe.empty());

    Set(me, {{"buildingsLevels.0", 1}});
    EXPECT_EQ(rival.Call("GetRevengeUsers").size(), 1U);
}

TEST_F(CombatTest, ARefusedAttackIsNotUsedUpAndAnAbandonedOneIsGone) {
    EXPECT_EQ(me.ErrorOf("DoAttack", AimAtRival(0)), "NOT_ALLOWED");
    Win(me, "attack");
    // Each case overwrites part of a correct aim, so only that change can cause the refusal. The
    // rival's levels are {2, 0, 1, 1, 1}: the first case claims 1 for building 0, index 5 lies
    // past the last building, and building 1 has level 0.
    const std::pair<Json, const char*> cases[] = {
        {{{"clientBuildingsLevels", {1, 0, 1, 1, 1}}}, "DIFFERENT_BUILDINGS_STATES"},
        {{{"targetGlobalId", "nobody"}}, "ZANDOR_NOT_FOUND"},
        {{{"targetGlobalId", me.id}}, "ZANDOR_NOT_FOUND"},
        {{{"buildingIndex", 5}}, "INVALID_ARGUMENT"},
        {{{"buildingIndex", 1}}, "NOT_ALLOWED"},
    };
    for (const auto& [change, code] : cases) {
        auto aim = AimAtRival(0);
        aim.update(change);
        EXPECT_EQ(me.ErrorOf("DoAttack", aim), code) << change;
    }
    // The one attack won above has survived five refusals and is spent here.
    EXPECT_EQ(me.ErrorOf("DoAttack", AimAtRival(0)), "");

    Win(me, "attack");
    Win(me, "miss");
    EXPECT_EQ(me.ErrorOf("DoAttack", AimAtRival(0)), "NOT_ALLOWED");
}

TEST_F(CombatTest, OnlyTheOfferedTargetAFriendOrSomeoneInTheNewsCanBeStruck) {
    const auto buddy = Guest(), culprit = Guest(), stranger = Guest();
    for (const auto* other : {&buddy, &culprit, &stranger}) {
        Set(*other, {{"buildingsLevels", {2, 2, 2, 2, 2}}, {"shields", 0}});
    }
    // The gift makes buddy a friend and the blow puts culprit in the news; stranger gets neither
    // tie.
    control.SendGift(me.id, "coin", buddy.id);
    Set(me, {{"buildingsLevels.0", 1}});
    control.Attack(me.id, 0, culprit.id);
    const auto& pushedToStranger = Listen(stranger);

    const std::pair<std::string, const char*> cases[] = {
        {rival.id, ""},
        {buddy.id, ""},
        {culprit.id, ""},
        {stranger.id, "ZANDOR_NOT_FOUND"},
        {me.id, "ZANDOR_NOT_FOUND"},
        {"nobody", "ZANDOR_NOT_FOUND"},
    };
    for (const auto& [target, code] : cases) {
        // The rival is struck in four of the six rounds, as the chosen target or as the fallback,
        // so its village is restored each time.
        Set(rival, {{"buildingsLevels", {2, 2, 2, 2, 2}},
                    {"buildingsBroken", Json::array({false, false, false, false, false})}});
        Win(me, "attack");
        const auto offered = AimAtRival(0);
        auto aim = offered;
        aim["targetGlobalId"] = target;
        // The levels must be those of the new target, or they could cause the refusal instead of
        // the target itself.
        if (target != "nobody") {
            aim["clientBuildingsLevels"] = me.Call("GetVillage", {{"targetGlobalId", target}})["buildingsLevels"];
        }
        EXPECT_EQ(me.ErrorOf("DoAttack", aim), code) << target;
        if (!std::string_view(code).empty()) EXPECT_EQ(me.ErrorOf("DoAttack", offered), "") << "the attack is kept";
    }
    EXPECT_EQ(buddy.Inventory()["buildingsLevels"][0], 1);
    EXPECT_EQ(culprit.Inventory()["buildingsLevels"][0], 1);
    EXPECT_EQ(stranger.Inventory()["buildingsLevels"], Json({2, 2, 2, 2, 2}));
    EXPECT_EQ(stranger.Call("GetNews"), Json::array());
    EXPECT_TRUE(pushedToStranger.empty());

    // An offer holds for the attack it was made for.
    AimAtRival(0);
    Win(me, "attack");
    // GetVillage supplies current levels without making an offer, so the refusal comes from the
    // missing offer alone.
    EXPECT_EQ(me.ErrorOf("DoAttack", Client::AimAt(me.Call("GetVillage", {{"targetGlobalId", rival.id}}), 0)),
              "ZANDOR_NOT_FOUND");
}

TEST(AttackOfferTest, AnOfferOutlivesARestartOfTheServer) {
    const ScratchFolder folder;
    const ServerOptions options{.now = [] { return LivelyServer::kMidnight; },
                                .database = folder.path / "world.sqlite"};
    auto first = std::make_unique<GameServer>(options);
    Control(*first).StartNewPlayersWith(Control(*first).AllTutorials());
    Client player([&first](const HttpRequest& request) { return first->Handle(request); });
    player.LogIn("GuestAuth", {{"deviceToken", "phone"}});
    Control(*first).ForceSpins(player.id, {"attack"});
    player.Spin();
    Control(*first).ForceAttackTarget(player.id, "bot_otto");
    const auto aim = Client::AimAt(player.Call("NextZandorForAttack", {{"noFriends", false}}), 0);

    // The first server is gone before the second opens the database, so the aim can only succeed
    // through what the file holds.
    first.reset();
    GameServer second(options);
    player.transport = [&second](const HttpRequest& request) { return second.Handle(request); };
    EXPECT_EQ(player.ErrorOf("DoAttack", aim), "");
}

TEST_F(CombatTest, TargetsCanAlwaysBeHitAndAreStrangersWhenAsked) {
    const auto ada = Social("ada");
    Set(ada, {{"spins", 1000}});
    // Applies to players created from here on, so novice has no finished tutorials while ada and
    // the rival are unaffected. Novice still gets a building, so having nothing to hit cannot be
    // why it is never met.
    control.StartNewPlayersWith({});
    const auto novice = Guest();
    Set(novice, {{"buildingsLevels.0", 1}});

    std::set<std::string> met;
    int friendsMet = 0;
    for (int round = 0; round < 120; ++round) {
        const bool noFriends = round % 2 == 0;
        Win(ada, "attack");
        const auto target = ada.Call("NextZandorForAttack", {{"noFriends", noFriends}});
        const std::vector<int> levels = target["buildingsLevels"];
        // Aims at the highest building. Call throws on a refusal, so a target with nothing to hit
        // would fail the test here.
        ada.Call("DoAttack", Client::AimAt(target, int(std::ranges::max_element(levels) - levels.begin())));
        EXPECT_FALSE(noFriends && target["isFriend"]);
        friendsMet += target["isFriend"].get<bool>();
        met.insert(target["globalId"]);
    }
    EXPECT_GT(friendsMet, 0);
    EXPECT_TRUE(met.contains(rival.id));
    EXPECT_FALSE(met.contains(ada.id) || met.contains(novice.id));
}

TEST_F(CombatTest, TheRamAddsToTheRewardAndTheTortoiseSometimesBlocks) {
    Wake(me, "ram");
    Wake(rival, "tortoise", 5);
    std::map<bool, Coins> rewards;
    for (int round = 0; round < 20; ++round) {
        Set(rival, {{"buildingsLevels.0", 2}});
        Win(me, "attack");
        const auto result = me.Call("DoAttack", AimAtRival(0));
        rewards[result["hasShields"]] = result["reward"];
    }
    // Both outcomes must occur within the 20 rounds. The size is checked before rewards[false],
    // which would insert a missing entry.
    EXPECT_EQ(rewards.size(), 2U);
    EXPECT_EQ(rewards[false], balance.combat.attackReward * (100 + balance.pets.kinds[1].tiers[0].modificator) / 100);
}

TEST_F(CombatTest, ARaidKeepsItsTargetUntilItIsPlayedAndPaysOnce) {
    control.ForceRaidTarget(me.id, rival.id);
    const auto& pushed = Listen(rival);
    const auto target = me.Call("NextZandorForRaid");
    Win(me, "raid", 1);
    EXPECT_EQ(me.Call("NextZandorForRaid"), target);

    const auto raid = me.Call("DoRaid");
    const std::vector<Coins> digs = raid["rewards"];
    ASSERT_EQ(digs.size(), 3U);
    const auto dugUp = digs[0] + digs[1] + digs[2];
    EXPECT_EQ(raid["possibleReward"], dugUp);
    EXPECT_LE(dugUp, target["maxReward"]);
    me.Call("NextZandorForRaid");
    EXPECT_EQ(me.Call("DoRaid"), raid);
    // The bet multiplies the raider's gain but not the victim's loss: digs of 300 at a multiplier
    // of 3 would pay 900 and cost the rival 300.
    EXPECT_EQ(me.Has("coins"), dugUp * multiplier);
    EXPECT_EQ(rival.Has("coins"), 10'000'000 - dugUp);
    ASSERT_EQ(pushed.size(), 1U);
    EXPECT_EQ(Json::parse(pushed[0])["payload"]["stolen"], dugUp);

    const Coins bonus = me.Call("CollectForShareGifts")["gifts"][0]["count"];
    EXPECT_EQ(bonus, Coins(double(dugUp * multiplier) * balance.combat.raidShareBonus));
    EXPECT_EQ(me.Call("CollectForShareGifts")["gifts"], Json::array());
    EXPECT_EQ(me.Has("coins"), dugUp * multiplier + bonus);
}

TEST_F(CombatTest, AVictimLosesNoMoreThanThereIs) {
    Set(rival, {{"coins", 1234}});
    control.Raid(rival.id, 5000);
    EXPECT_EQ(rival.Has("coins"), 0);
    EXPECT_THAT(rival.Call("GetNews")[0]["message"].get<std::string>(), testing::HasSubstr("1 234"));
}

TEST_F(CombatTest, TheMoleDigsItsShareInSinglePrecisionOnlyWhileAwake) {
    const auto& tier = balance.pets.kinds[0].tiers[2];
    ASSERT_EQ(tier.modificator, 30) << "chosen because 30 percent of 3500 comes out as 1049";
    Wake(me, "mole", 2);
    // In the first round the mole is awake and adds 1049 to 1000 + 0 + 2500, where exact
    // arithmetic would give 1050. Moving the clock by 60 ends its fed time, so the second round
    // pays no share and leaves its experience as it was.
    for (const Coins share : {1049, 0}) {
        Set(me, {{"coins", 0}});
        control.ForceDigs(me.id, {1000, 0, 2500});
        Win(me, "raid", 1);
        me.Call("DoRaid");
        EXPECT_EQ(me.Has("coins"), (3500 + share) * multiplier);
        EXPECT_EQ(Stored(me.id, "pets.mole.exp"), tier.rewardActiveExp * multiplier);
        now += 60;
    }
}

TEST(BotTest, BotsKeepVisitingAPlayerButLeaveAnAbsentOneInPeace) {
    LivelyServer lively;
    const auto present = lively.Guest(), absent = lively.Guest();
    lively.control.StartNewPlayersWith({});
    const auto novice = lively.Guest();
    for (const auto* player : {&present, &absent, &novice}) lively.Set(*player, {{"buildingsLevels", {4, 4, 4, 4, 4}}});
    const auto& pushed = lively.Listen(present);

    for (int visit = 0; visit < 5; ++visit) {
        // Moves the clock by the upper end of the visit interval; the request that follows is what
        // sets this player apart from the absent one. Three ticks then bring one visit, so five
        // rounds leave five news entries.
        lively.now += Shipped().bots.visitSeconds.to;
        present.Inventory();
        for (int tick = 0; tick < 3; ++tick, ++lively.now) lively.game.Tick();
    }
    EXPECT_EQ(present.Call("GetNews").size(), 5U);
    EXPECT_THAT(pushed, testing::AllOf(testing::SizeIs(5), testing::Each(testing::HasSubstr("ByBot"))));
    EXPECT_EQ(absent.Call("GetNews").size(), 1U);
    EXPECT_EQ(novice.Call("GetNews").size(), 0U);
}

}  // namespace server
