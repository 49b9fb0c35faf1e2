/*
 * Searches the steps from the back, so they must ascend by startLevel: with steps at 0, 5 and 10,
 * location 7 takes the one at 5.
 */
#include "core/records/reward.h"

#include <algorithm>

namespace Scripts {

void RewardByLocation::SetLocation(int location) {
    const auto step =
        std::find_if(items.rbegin(), items.rend(), [&](const auto& item) { return item.startLevel <= location; });
    if (step != items.rend()) count = step->value;
}

}  // namespace Scripts
