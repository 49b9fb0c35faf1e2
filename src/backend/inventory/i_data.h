/*
 * Holds the part of a player's inventory that one reply brings, where each field's default marks
 * it as absent. ApplyToInventory passes over the fields that still have their default, so a reply
 * may carry any subset.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/fields.h"

namespace Scripts {

/// Some of the inventory's values. A number that was not sent is -1.
struct IData {
    int location = -1;
    int stars = -1;
    // An empty list that was sent still replaces the stored one, since only nullopt means absent.
    std::optional<std::vector<int>> buildingsLevels;
    std::optional<std::vector<bool>> buildingsBroken;
    std::optional<std::string> globalId;
    std::optional<std::string> username;
    std::optional<std::string> photo;
    std::int64_t coins = -1;
    int spins = -1;
    int shields = -1;
    // An empty text means absent, even if it was sent.
    std::string lastSpinTick;
    // A whole number written as text, which ApplyToInventory parses.
    std::string lastSpinTickTs;
    std::optional<std::vector<std::string>> finishedTutorials;
    std::optional<bool> inTutorialSandbox;
    std::string serverTime;
    // Only a value above zero is applied.
    std::int64_t serverTimeTs = -1;
    int petsExpElixirVolume = -1;
    int petsPremiumFoodPacksCount = -1;
    std::optional<std::string> petsLastDailyFeed;
    int petsLastDailyFeedTs = -1;
    FIELDS(location, stars, buildingsLevels, buildingsBroken, globalId, username, photo, coins, spins, shields,
           lastSpinTick, lastSpinTickTs, finishedTutorials, inTutorialSandbox, serverTime, serverTimeTs,
           petsExpElixirVolume, petsPremiumFoodPacksCount, petsLastDailyFeed, petsLastDailyFeedTs)

    /// Copies what was sent into the player's inventory.
    void ApplyToInventory() const;
};

}  // namespace Scripts
