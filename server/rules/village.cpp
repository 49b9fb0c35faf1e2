/*
 * Sells building levels, repairs broken buildings and moves a finished village to the next
 * location. Building and repairing share one path: check the index, price the next level, then pay
 * and raise it. Ascending depends on the levels alone, and can be asked for again right after
 * arrival without paying the gift twice.
 */
#include "server/rules/village.h"

#include <algorithm>

#include "server/rules/raid.h"
#include "server/rules/views.h"
#include "server/support/refusal.h"

namespace server {
namespace {

int BuildingIndexOf(const Json& data) {
    const int index = data.at("buildingIndex");
    // The index goes on to subscript vectors without a bounds check, so it has to be refused here.
    if (index < 0 || index >= kBuildings) Refuse(kInvalidArgument, "there is no building {}", index);
    return index;
}

int NextLevelPrice(const World& world, const Player& me, int building) {
    const int level = me.buildingsLevels[building];
    if (level >= world.balance.TopLevel()) Refuse(kNotAllowed, "building {} is complete", building);
    // The price at index `level` buys the step to level + 1: a building at level 0 pays the first
    // entry. The check above keeps the index below the top level.
    return world.VillageOf(me).costs[building][level];
}

Json BuyLevel(const World& world, Player& me, int building, Coins price) {
    // Nothing has changed yet when the purchase is refused. A repair comes through here too, so it
    // also adds a level and a star.
    if (me.coins < price) Refuse("NOT_ENOUGH_COINS", "this costs {} coins", price);
    me.coins -= price;
    ++me.buildingsLevels[building];
    me.buildingsBroken[building] = false;
    ++me.stars;
    return Inventory(world, me);
}

Bundle ArrivalGift(const Balance& balance, int location) {
    // The gift belongs to the village just left, but is scaled for the new location. The location
    // must be at least 1.
    return balance.Scaled(balance.villages[location - 1].gift, location);
}

// Tells a repeated ascension request from one that comes too early.
bool HasJustArrived(const Player& me) { return me.location > 0 && me.BuildingsStanding() == 0; }

}  // namespace

bool AwaitsAscension(const World& world, const Player& player) {
    // The last location has nowhere to go: with 10 locations, a player at location 9 does not
    // await ascension.
    return player.location + 1 < world.balance.Locations() &&
           std::ranges::count(player.buildingsLevels, world.balance.TopLevel()) == kBuildings;
}

Json GetVillage(World& world, Player&, const Json& data) {
    return PublicInventory(world, world.Get(data.at("targetGlobalId")));
}

Json BuildVillage(World& world, Player& me, const Json& data) {
    const int building = BuildingIndexOf(data);
    if (me.buildingsBroken[building]) Refuse("BROKEN_BUILDING", "building {} needs repairing first", building);
    return BuyLevel(world, me, building, NextLevelPrice(world, me, building));
}

Json FixVillage(World& world, Player& me, const Json& data) {
    const int building = BuildingIndexOf(data);
    if (!me.buildingsBroken[building]) Refuse(kNotAllowed, "building {} is not broken", building);
    // Half the price of the next level, rounded down: 1,001 coins become 500.
    return BuyLevel(world, me, building, NextLevelPrice(world, me, building) / 2);
}

Json AscendVillage(World& world, Player& me, const Json&) {
    if (AwaitsAscension(world, me)) {
        // Spins that were full may be below the next cap; their refill starts now, not at the old tick.
        if (me.spins >= world.VillageOf(me).spinsCap) me.lastSpinTickTs = world.now;
        ++me.location;
        me.buildingsLevels.assign(kBuildings, 0);
        me.buildingsBroken.assign(kBuildings, false);
        // The location has already moved on, as ArrivalGift expects.
        me.Receive(ArrivalGift(world.balance, me.location));
        TellRaidersOfChange(world, me);
    } else if (!HasJustArrived(me)) {
        Refuse(kNotAllowed, "the village is not complete, or it is the last one");
    }
    auto reply = PublicInventory(world, me);
    // Worked out again from the location, so a repeated request shows the same gifts although
    // nothing is paid then.
    reply["gifts"] = RewardList(ArrivalGift(world.balance, me.location));
    reply["boxName"] = world.balance.villages[me.location - 1].giftBox;
    return reply;
}

}  // namespace server
