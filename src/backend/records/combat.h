#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/data/fields.h"

namespace Scripts {

struct Zandor;

struct AttackPayload {
    /// Includes the bet multiplier.
    std::optional<std::int64_t> reward;
    /// The target's shield blocked the strike.
    std::optional<bool> hasShields;
    FIELDS(reward, hasShields)
};

/// All amounts are before the bet multiplier.
struct RaidPayload {
    /// What each dig uncovers, in the order of the digs, whichever hole is tapped.
    std::vector<std::int64_t> rewards;
    std::int64_t maxReward = 0;
    std::int64_t possibleReward = 0;
    FIELDS(rewards, maxReward, possibleReward)

    /// Kept by the client: the inventory's `zandor` and `coinRefreshes` when the request went out.
    std::shared_ptr<const Zandor> target;
    int coinRefreshes = 0;
};

}  // namespace Scripts
