#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/records/reward.h"

namespace Scripts {

/// The player's state after building or repairing. A number that was not sent is -1.
struct BuildPayload {
    int location = -1;
    int stars = -1;
    std::vector<int> buildingsLevels;
    std::vector<bool> buildingsBroken;
    std::int64_t coins = -1;
    FIELDS(location, stars, buildingsLevels, buildingsBroken, coins)
};

/// The village that the player has moved on to, and the gift for the one completed.
struct VillageInfoWithGift {
    int location = 0;
    int stars = 0;
    std::vector<int> buildingsLevels;
    std::vector<bool> buildingsBroken;
    std::vector<Reward> gifts;
    std::string boxName = "Default";
    FIELDS(location, stars, buildingsLevels, buildingsBroken, gifts, boxName)
};

}  // namespace Scripts
