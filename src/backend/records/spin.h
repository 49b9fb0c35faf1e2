#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/fields.h"

namespace Scripts {

struct SpinPayload {
    /// Coins, spins or shields, by `rewardType`.
    std::int64_t reward = 0;
    /// "COIN", "SPIN", "SHIELD", "ATTACK" or "RAID"; anything else is no win.
    std::string rewardType;
    int betMultiplier = 0;
    /// The key of the winning combination, which selects the win effect.
    std::string winSlots;
    /// One symbol name per reel, left to right; "RND" stands for any symbol.
    std::vector<std::string> slotsCombination;
    FIELDS(reward, rewardType, betMultiplier, winSlots, slotsCombination)
};

}  // namespace Scripts
