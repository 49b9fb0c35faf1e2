#pragma once

#include "core/records/reward.h"
#include "engine/base/per_run.h"

namespace Scripts {

/// What the latest ascension gave, for the gift box to show.
struct VillageGift {
    static inline engine::PerRun<std::vector<Reward>> Gifts;
    static inline engine::PerRun<std::string> Box;
};

}  // namespace Scripts
