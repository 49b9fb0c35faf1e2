/*
 * These tests follow a player through building, repairing and leaving a village, and then through
 * hatching, feeding and levelling a pet. Set places the player just before the step of interest,
 * and amounts come from the shipped balance. Actions are often repeated at once, to check that a
 * second request neither charges nor pays again.
 */
#include "tests/server/server_test.h"

namespace server {

using VillageTest = ServerTest;

TEST_F(VillageTest, ABrokenBuildingIsRepairedAtHalfPriceAndEarnsNoExtraStar) {
    const auto& costs = balance.villages[0].costs[1];
    const Json building = {{"buildingIndex", 1}};
    // One coin short of two levels. At prices of 100 and 200 the player has 299, keeps 199 after
    // the first level and cannot afford the second.
    Set(me, {{"coins", costs[0] + costs[1] - 1}});
    EXPECT_EQ(me.Call("BuildVillage", building)["coins"], costs[1] - 1);
    EXPECT_EQ(me.ErrorOf("BuildVillage", building), "NOT_ENOUGH_COINS");
    // Nothing is broken yet, so there is nothing to repair.
    EXPECT_EQ(me.ErrorOf("FixVillage", building), "NOT_ALLOWED");

    control.Attack(me.id);
    EXPECT_EQ(me.ErrorOf("BuildVillage", building), "BROKEN_BUILDING");
    const auto repaired = me.Call("FixVillage", building);
    // In the same example the repair costs half of 100 and leaves 149; the level and the star stay
    // as they were.
    EXPECT_EQ(repaired["coins"], costs[1] - 1 - costs[0] / 2);
    EXPECT_EQ(repaired["buildingsLevels"], Json({0, 1, 0, 0, 0}));
    EXPECT_EQ(repaired["buildingsBroken"][1], false);
    EXPECT_EQ(repaired["stars"], 1);
}

TEST_F(VillageTest, ACompleteVillageIsSafeUntilItAscendsAndPaysItsGiftOnce) {
    // One level is missing, and the coins pay for exactly that one.
    Set(me, {{"buildingsLevels", {5, 5, 5, 5, 4}}, {"coins", balance.villages[0].costs[4][4]}});
    EXPECT_EQ(me.ErrorOf("AscendVillage"), "NOT_ALLOWED");
    EXPECT_EQ(me.Call("BuildVillage", {{"buildingIndex", 4}})["location"], 0);
    // The purse is empty by now, yet the refusal is not about coins: the top level is checked
    // before the price.
    EXPECT_EQ(me.ErrorOf("BuildVillage", {{"buildingIndex", 4}}), "NOT_ALLOWED");
    control.Attack(me.id);

    const auto arrival = me.Call("AscendVillage");
    EXPECT_EQ(arrival["location"], 1);
    EXPECT_EQ(arrival["buildingsLevels"], Json({0, 0, 0, 0, 0}));
    // The repeat returns the first answer instead of an error, although the new village is still
    // empty.
    EXPECT_EQ(me.Call("AscendVillage"), arrival);
    // The last building took all the coins, so the whole balance must be the gift, paid once.
    EXPECT_THAT(arrival["gifts"], testing::Contains(Json({{"type", "coin"}, {"count", me.Has("coins")}})));

    // The pet lesson that follows needs an egg to show, a meal and some elixir.
    EXPECT_EQ(me.Call("GetGamePetsInfo")["showLockedPet"], true);
    EXPECT_GT(me.Has("petsPremiumFoodPacksCount"), 0);
    EXPECT_GT(me.Has("petsExpElixirVolume"), 0);

    // From the last village there is nowhere to go, even when it is complete.
    Set(me, {{"location", balance.Locations() - 1}, {"buildingsLevels", {5, 5, 5, 5, 5}}});
    EXPECT_EQ(me.ErrorOf("AscendVillage"), "NOT_ALLOWED");
}

class PetTest : public ServerTest {
protected:
    const Json mole = {{"id", "mole"}};
    // The tests pair these tiers with the mole, so the mole has to be the first kind in the
    // balance.
    const std::vector<PetTier>& tiers = balance.pets.kinds[0].tiers;
};

TEST_F(PetTest, OnlyTheFirstPetToHatchBecomesActive) {
    EXPECT_EQ(me.ErrorOf("UnlockPet", mole), "NOT_ALLOWED");
    EXPECT_EQ(me.ErrorOf("ActivatePet", mole), "NOT_ALLOWED");
    // An empty id means that no pet is active.
    EXPECT_EQ(me.Call("GetActivePet", {{"userGlobalId", me.id}})["id"], "");

    Set(me, {{"location", 2}});
    // Hatching the ram, or asking for the mole again, must not change which pet is active.
    for (const char* id : {"mole", "ram", "mole"}) EXPECT_EQ(me.Call("UnlockPet", {{"id", id}})["isUnlocked"], true);
    EXPECT_EQ(me.Call("GetGamePetsInfo")["activePetId"], "mole");
    EXPECT_EQ(me.Call("GetGamePetsInfo")["showLockedPet"], false);
    me.Call("ActivatePet", {{"id", "ram"}});
    EXPECT_EQ(Guest().Call("GetActivePet", {{"userGlobalId", me.id}})["id"], "ram");
}

TEST_F(PetTest, MealsAddUpAndAreOnlyServedWhenThereIsOne) {
    Set(me, {{"pets.mole.isUnlocked", true}, {"petsPremiumFoodPacksCount", 1}});
    for (const char* meal : {"FeedPetByDailyFood", "FeedPetByPremiumFood"}) {
        const auto fed = me.Call(meal, mole);
        // The second serving finds no meal left and returns the same state instead of an error.
        EXPECT_EQ(me.Call(meal, mole), fed) << meal;
    }
    EXPECT_EQ(Stored(me.id, "pets.mole.wellFedTime"),
              now + balance.pets.dailyFoodSeconds + balance.pets.premiumFoodSeconds);
    EXPECT_EQ(Stored(me.id, "pets.mole.exp"), tiers[0].rewardFreeFoodExp + tiers[0].rewardPermiumFoodExp);
    // A day later the daily meal is available again, and its time counts from now instead of
    // extending the old end.
    now += kDay;
    EXPECT_EQ(me.Call("FeedPetByDailyFood", mole)["wellFedTime"], now + balance.pets.dailyFoodSeconds);
}

TEST_F(PetTest, ElixirFillsTheLevelAndOneLevelUpAppliesAllThatAreDue) {
    Set(me, {{"pets.mole.isUnlocked", true}, {"pets.mole.exp", 10}, {"petsExpElixirVolume", 100'000}});
    // Elixir stops at the cap of the level and does not raise the level itself. Starting from 10,
    // it uses the cap less 10, and the second call uses nothing.
    for (int send = 0; send < 2; ++send) EXPECT_EQ(me.Call("UseExpElixir", mole)["level"], 0);
    EXPECT_EQ(me.Has("petsExpElixirVolume"), 100'000 - (tiers[0].levelUpExpCap - 10));

    // Experience is not reset between levels, so reaching the third cap makes three level-ups due,
    // and one call applies them with the stars of each.
    Set(me, {{"pets.mole.exp", tiers[2].levelUpExpCap}});
    for (int send = 0; send < 2; ++send) EXPECT_EQ(me.Call("LevelUpPet", mole)["level"], 3);
    EXPECT_EQ(me.Has("stars"), tiers[0].stars + tiers[1].stars + tiers[2].stars);

    Set(me, {{"pets.mole.exp", 2 * tiers.back().levelUpExpCap}});
    // Experience beyond the last cap cannot lift the pet past its last tier.
    EXPECT_EQ(me.Call("LevelUpPet", mole)["level"], tiers.size() - 1);
}

}  // namespace server
