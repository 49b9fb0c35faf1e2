#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/fields.h"

namespace Scripts {

/// One reward as the server describes it: a kind and an amount.
struct Reward {
    std::string type;
    std::int64_t count = 0;
    /// Set by the client to choose a variant of the reward's look.
    std::string suffix;
    /// Set by the client: rewards fly to their counters in ascending order of it.
    int comparsionValue = 0;
    FIELDS(type, count, suffix, comparsionValue)

    /// The reward's key in the table of reward visuals.
    std::string TypeForTable() const { return type + suffix; }
};

struct RewardByLocationItem {
    std::int64_t value = 0;
    int startLevel = 0;
    FIELDS(value, startLevel)
};

/// A reward whose amount grows in steps with the player's location.
struct RewardByLocation : Reward {
    std::vector<RewardByLocationItem> items;
    FIELDS_AFTER(Reward, items)

    /// Takes `count` from the last step that has been reached, and leaves it alone when none has.
    void SetLocation(int location);
};

/// The amounts of a fixed reward, such as the one for inviting a friend.
struct RewardDataItem {
    std::int64_t coins = 0;
    int spins = 0;
    int petExp = 0;
    int petFood = 0;
    FIELDS(coins, spins, petExp, petFood)
};

struct RewardData {
    RewardDataItem MANDATORY_TUTORIAL;
    FIELDS(MANDATORY_TUTORIAL)
};

struct ResourcesBalance {
    std::string resourceType;
    std::vector<std::int64_t> countPerLocation;
    FIELDS(resourceType, countPerLocation)
};

}  // namespace Scripts
