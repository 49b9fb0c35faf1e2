#pragma once

#include "server/state/world.h"

// The slot machine and the spins that feed it.
namespace server {

/// Adds the spins that have come back since the last tick.
void RefillSpins(const World& world, Player& player);

Json DoSpin(World& world, Player& me, const Json& data);

}  // namespace server
