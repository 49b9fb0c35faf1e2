#pragma once

#include <boost/describe/enum.hpp>

namespace Scripts {

/// A set of inventory values. Each name is the GraphQL field that it selects.
enum class InventoryFlags {
    spins = 1,
    coins = 2,
    shields = 4,
    stars = 8,
    buildingsLevels = 16,
    buildingsBroken = 32,
    lastSpinTickTs = 64,
    petsExpElixirVolume = 128,
    petsPremiumFoodPacksCount = 512,
    petsLastDailyFeedTs = 1024,
};
BOOST_DESCRIBE_ENUM(InventoryFlags, spins, coins, shields, stars, buildingsLevels, buildingsBroken, lastSpinTickTs,
                    petsExpElixirVolume, petsPremiumFoodPacksCount, petsLastDailyFeedTs)

constexpr InventoryFlags operator|(InventoryFlags a, InventoryFlags b) {
    return static_cast<InventoryFlags>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr InventoryFlags Without(InventoryFlags flags, InventoryFlags removed) {
    return static_cast<InventoryFlags>(static_cast<int>(flags) & ~static_cast<int>(removed));
}

/// True when any of `wanted` is in the set.
constexpr bool HasFlag(InventoryFlags flags, InventoryFlags wanted) { return Without(flags, wanted) != flags; }

}  // namespace Scripts
