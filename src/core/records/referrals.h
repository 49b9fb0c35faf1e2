#pragma once

#include <cstdint>

#include "engine/data/fields.h"

namespace Scripts {

struct ReferralsInfo {
    /// Includes the new ones.
    int referralsCount = 0;
    /// Those the player has not been shown yet.
    int newReferralsCount = 0;
    int currentTier = -1;
    /// The last tier whose reward the player has been shown.
    int prevTier = -1;
    FIELDS(referralsCount, newReferralsCount, currentTier, prevTier)
};

/// The reward for bringing `count` friends into the game.
struct FriendRewardItem {
    int count = 0;
    std::int64_t coins = 0;
    int spins = 0;
    FIELDS(count, coins, spins)
};

}  // namespace Scripts
