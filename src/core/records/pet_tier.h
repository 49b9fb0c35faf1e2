#pragma once

#include <cstdint>

#include "engine/data/fields.h"

namespace Scripts {

/// One level of one pet.
struct PetTier {
    /// The total experience, counted from level 0, that completes this level.
    std::int64_t levelUpExpCap = 0;
    /// Experience for taking part in a raid, per bet multiplier.
    int rewardActiveExp = 0;
    int rewardFreeFoodExp = 0;
    int rewardPermiumFoodExp = 0;
    int stars = 0;
    /// The strength of the pet's ability, in per cent.
    int modificator = 0;
    FIELDS(levelUpExpCap, rewardActiveExp, rewardFreeFoodExp, rewardPermiumFoodExp, stars, modificator)
};

}  // namespace Scripts
