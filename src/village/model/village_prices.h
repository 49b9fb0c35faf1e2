#pragma once

#include <vector>

namespace Scripts::VillagePrices {

/// The prices of a building's levels at the player's location. Entry n leads up from level n.
const std::vector<int>& OfBuilding(int building);

/// What the player pays to go up from a level: half the price, rounded down, for a repair.
int ToPay(int building, int level, bool isBroken);

int BuildingCount();

}  // namespace Scripts::VillagePrices
