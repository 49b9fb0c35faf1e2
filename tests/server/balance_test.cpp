/*
 * Plays whole stretches of the game against a server whose clock moves only when told to, to check
 * pacing, repeatability and the checks on the game data. A simulated newcomer spins, attacks,
 * raids and builds, adding to the clock the seconds that a person would spend watching, and the
 * medians over several seeds are held to a target. The other cases replay one seed and start a
 * server on damaged copies of the shipped data.
 */
#include <fstream>
#include <sstream>

#include "tests/server/server_test.h"

namespace server {
namespace {

/// Plays as a new player would, at the lowest bet, and keeps the time that the animations would take.
class Newcomer {
public:
    // The seed also picks the hour of the start, in steps of six: seed 5 gives 5 % 4 = 1, so that
    // game begins 21600 seconds later. The settings and the clock are changed before the guest is
    // made, so they hold from the account's first moment.
    explicit Newcomer(std::uint64_t seed) : lively(seed) {
        lively.control.StartNewPlayersWith({});
        lively.now += Seconds(seed % 4) * 6 * 3600;
        me = lively.Guest();
    }

    void FinishVillage() {
        while (!BuildWhatIsAffordable()) {
            // The mandatory tutorial is reported finished once as many spins are done as its
            // script has entries.
            if (spins == std::ssize(Shipped().tutorials.script)) {
                me.Call("FinishTutorial", {{"tutorialName", kMandatoryTutorial}});
            }
            if (me.Has("spins") == 0) {
                Pass(60);
                // Pass has already added this minute to the played time, so waiting is a part of
                // playing and not an extra.
                waited += 60;
            } else {
                Spin();
            }
        }
        me.Call("AscendVillage");
    }

    Seconds played = 0;
    Seconds waited = 0;
    int spins = 0;

private:
    // The clock moves before the tick, so the server's periodic work sees the new time.
    void Pass(Seconds time) {
        played += time;
        lively.now += time;
        lively.game.Tick();
    }

    // Settles whatever the spin won before time goes on: an attack takes 16 seconds in all, a raid
    // 20 and any other result 4. Event rewards are collected after every tenth spin.
    void Spin() {
        const auto type = me.Spin()["rewardType"];
        if (type == "ATTACK") me.Call("DoAttack", AimAtTallest(me.Call("NextZandorForAttack", {{"noFriends", false}})));
        if (type == "RAID") me.Call("DoRaid");
        if (++spins % 10 == 0) CollectEventRewards();
        Pass(type == "ATTACK" ? 16 : type == "RAID" ? 20 : 4);
    }

    // With equal heights the first one is hit: levels 2, 4, 4 give building 1.
    static Json AimAtTallest(const Json& target) {
        const std::vector<int> levels = target["buildingsLevels"];
        return Client::AimAt(target, int(std::ranges::max_element(levels) - levels.begin()));
    }

    void CollectEventRewards() {
        for (const auto& event : me.Call("GetGameEventsInfo")) {
            me.Call("RefreshGameEventInfo", {{"id", event["id"]}, {"args", {{"count", 4}}}});
        }
    }

    /// True once the village is complete.
    bool BuildWhatIsAffordable() {
        // Reads the village afresh in each round, because every purchase changes the coins and
        // levels. It raises the lowest building first, so the village grows evenly.
        for (;;) {
            const auto village = me.Inventory();
            const std::vector<int> levels = village["buildingsLevels"];
            const auto lowest = std::ranges::min_element(levels) - levels.begin();
            // If the lowest building is at the top level, so are all the others.
            if (levels[lowest] == Shipped().TopLevel()) return true;
            // Costs are indexed by building and then by its present level, which gives the price
            // of the next one.
            if (village["coins"] < Shipped().villages[village["location"]].costs[lowest][levels[lowest]]) return false;
            me.Call(village["buildingsBroken"][lowest] ? "FixVillage" : "BuildVillage", {{"buildingIndex", lowest}});
            Pass(4);
        }
    }

    LivelyServer lively;
    // Starts without an account, because the constructor must prepare the server before it logs
    // in. It is declared after the server, which its initial value comes from.
    Client me = lively.Stranger();
};

}  // namespace

TEST(BalanceTest, ANewcomerFinishesTheFirstVillageInOneSittingOfAboutAQuarterHour) {
    std::vector<Seconds> played, waited;
    for (std::uint64_t seed = 1; seed <= 9; ++seed) {
        Newcomer newcomer(seed);
        newcomer.FinishVillage();
        played.push_back(newcomer.played);
        waited.push_back(newcomer.waited);
    }
    std::ranges::sort(played);
    std::ranges::sort(waited);
    RecordProperty("medianSeconds", int(played[played.size() / 2]));
    // With nine sorted values the median is at index 4. It may lie between 11 and 19 minutes.
    EXPECT_NEAR(double(played[played.size() / 2]) / 60, 15, 4);
    // A median of zero means that at least five of the nine players never ran out of spins.
    EXPECT_EQ(waited[waited.size() / 2], 0);
}

TEST(BalanceTest, ASeedRepeatsTheGame) {
    const auto play = [](std::uint64_t seed) {
        // The seed is the only thing that differs between runs, so equal seeds must lead to the
        // same player state after 20 spins.
        LivelyServer lively(seed);
        const auto me = lively.Guest();
        for (int spin = 0; spin < 20; ++spin) me.Spin();
        return lively.control.Get(me.id, "");
    };
    EXPECT_EQ(play(7), play(7));
    EXPECT_NE(play(7), play(8));
}

TEST(BalanceTest, UnsoundDataStopsTheStartAndNamesItsPlace) {
    // Each case replaces the first match of one text in a copy of one file. "0.costs.0.0" names
    // the first village, its first building and that building's first price; the added "1, " makes
    // one row of prices longer than the others.
    const struct {
        std::string file, from, to, complaint;
    } cases[] = {
        {"slots.yaml", "refillSpins", "refilSpins", "unknown key refilSpins"},
        {"slots.yaml", "type: COIN", "type: GEM", "outcomes.1.type"},
        {"slots.yaml", "bets:", "bets: [", "error at line"},
        {"villages.yaml", "- [", "- [9000000000, ", "0.costs.0.0"},
        {"villages.yaml", "- [", "- [1, ", "same levels"},
        {"tutorials.yaml", "script: [", "script: [raid, ", "in this order"},
        {"events.yaml", "from: 12", "from: 11", "overlaps"},
        {"offers.yaml", "id: treasure_trail_2", "id: coins_1", "an id of its own"},
    };
    for (const auto& [file, from, to, complaint] : cases) {
        const ScratchFolder folder;
        std::filesystem::copy(std::filesystem::canonical(ShippedData()), folder.path);
        auto text = (std::ostringstream() << std::ifstream(folder.path / file).rdbuf()).str();
        // Opening the file empties it, which does no harm since its text was read in the statement
        // before. The stream closes here, before the server starts.
        std::ofstream(folder.path / file) << text.replace(text.find(from), from.size(), to);
        EXPECT_THAT([&] { GameServer game({.dataDirectory = folder.path}); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::AllOf(testing::HasSubstr(file), testing::HasSubstr(complaint))));
    }
}

}  // namespace server
