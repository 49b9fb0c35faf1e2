#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/fields.h"

namespace Scripts {

/// Who another player is.
struct PublicUserInfo {
    std::string globalId;
    std::string username;
    std::string photo;
    FIELDS(globalId, username, photo)
};

/// Who another player is and what their village looks like.
struct PublicInventory {
    std::string globalId;
    std::optional<int> location;
    std::optional<int> stars;
    std::vector<int> buildingsLevels;
    std::vector<bool> buildingsBroken;
    std::string username;
    std::string photo;
    FIELDS(globalId, location, stars, buildingsLevels, buildingsBroken, username, photo)
};

/// The player whom the next raid will visit.
struct Zandor : PublicInventory {
    /// Before the bet multiplier.
    std::int64_t maxReward = 0;
    FIELDS_AFTER(PublicInventory, maxReward)
};

struct ZandorForAttack : PublicInventory {
    bool isFriend = false;
    FIELDS_AFTER(PublicInventory, isFriend)
};

}  // namespace Scripts
