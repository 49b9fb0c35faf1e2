/*
 * Turns players and bundles into the JSON that operations reply with, without changing them. The
 * three player views are nested: the public inventory extends the user info, and the full
 * inventory extends the public one. A field added to an inner view therefore appears in the outer
 * ones too.
 */
#include "server/rules/views.h"

#include <fmt/chrono.h>

#include "server/support/record.h"

namespace server {

// Players store an avatar's name, so the address is built for the origin by which this caller
// reached the server.
std::string PictureUrl(const std::string& origin, const std::string& avatar) {
    return fmt::format("{}/pictures/{}.png", origin, avatar);
}

// Formats in UTC, as the closing Z says: 0 gives 1970-01-01T00:00:00Z.
std::string IsoTime(Seconds time) { return fmt::format("{:%FT%TZ}", fmt::gmtime(std::time_t(time))); }

Json PublicUserInfo(const World& world, const Player& player) {
    return {{"globalId", player.globalId},
            {"username", player.username},
            {"photo", PictureUrl(world.origin, player.photo)}};
}

// GetVillage shows this view of whichever player is asked for, so coins, spins and shields belong
// in Inventory instead.
Json PublicInventory(const World& world, const Player& player) {
    auto view = PublicUserInfo(world, player);
    view["location"] = player.location;
    view["stars"] = player.stars;
    view["buildingsLevels"] = player.buildingsLevels;
    view["buildingsBroken"] = player.buildingsBroken;
    return view;
}

Json Inventory(const World& world, const Player& player) {
    auto view = PublicInventory(world, player);
    view["coins"] = player.coins;
    view["spins"] = player.spins;
    view["shields"] = player.shields;
    view["lastSpinTick"] = IsoTime(player.lastSpinTickTs);
    view["lastSpinTickTs"] = player.lastSpinTickTs;
    view["lastWin"] = player.lastWin;
    view["lastWinResource"] = ToJson(player.lastWinResource);
    view["petsExpElixirVolume"] = player.petsExpElixirVolume;
    view["petsPremiumFoodPacksCount"] = player.petsPremiumFoodPacksCount;
    view["petsLastDailyFeed"] = IsoTime(player.petsLastDailyFeedTs);
    view["petsLastDailyFeedTs"] = player.petsLastDailyFeedTs;
    view["inTutorialSandbox"] = player.InSandbox();
    view["finishedTutorials"] = player.finishedTutorials;
    view["serverTime"] = IsoTime(world.now);
    view["serverTimeTs"] = world.now;
    return view;
}

Json RewardList(const Bundle& bundle) {
    // Starts as an array so that an empty bundle gives an empty list, not null.
    auto rewards = Json::array();
    const auto add = [&rewards](const char* type, std::int64_t count) {
        // Leaves out what the bundle lacks: 10 spins and 0 coins give a single entry, of type
        // spin.
        if (count > 0) rewards.push_back({{"type", type}, {"count", count}});
    };
    add("spin", bundle.spins);
    add("coin", bundle.coins);
    add("exp", bundle.petExp);
    add("food", bundle.petFood);
    return rewards;
}

}  // namespace server
