#pragma once

#include <vector>

#include "core/records/pet_tier.h"

namespace Scripts {

struct PetState;

/// Where a pet stands among its tiers. A level without a tier throws.
struct PetProgress {
    /// Throws for a pet that the game parameters do not know.
    static PetProgress Of(const PetState& pet);

    std::vector<PetTier> tiers;
    int level = 0;
    /// Counted from level 0, like the caps.
    std::int64_t exp = 0;

    const PetTier& Tier() const { return tiers.at(level); }
    const PetTier& NextTier() const { return tiers.at(level + 1); }
    bool IsLastLevel() const { return level + 1 == std::ssize(tiers); }
    bool IsDueLevelUp() const { return !IsLastLevel() && exp >= Tier().levelUpExpCap; }

    std::int64_t LastExpCap() const { return level > 0 ? tiers.at(level - 1).levelUpExpCap : 0; }
    /// What an experience bar shows: the part within this level, and the level's size.
    std::int64_t CurrentExp() const { return exp - LastExpCap(); }
    std::int64_t CurrentCap() const { return Tier().levelUpExpCap - LastExpCap(); }
};

}  // namespace Scripts
