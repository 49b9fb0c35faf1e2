#pragma once

#include "server/state/world.h"

// Building, repairing and moving on.
namespace server {

/// True from the last purchase until the ascension, while nothing may knock the village down again.
bool AwaitsAscension(const World& world, const Player& player);

Json GetVillage(World& world, Player& me, const Json& data);
Json BuildVillage(World& world, Player& me, const Json& data);
Json FixVillage(World& world, Player& me, const Json& data);
Json AscendVillage(World& world, Player& me, const Json& data);

}  // namespace server
