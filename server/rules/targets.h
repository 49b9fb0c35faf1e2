#pragma once

#include "server/state/world.h"

// Whom a player is sent against.
namespace server {

/// Players in the sandbox, and those about to ascend, are out of reach of attacks.
bool IsSheltered(const World& world, const Player& player);

/// Always finds someone, since the computer-run players are always there.
Player& PickAttackTarget(World& world, const Player& me, bool noFriends);
RaidTarget PickRaidTarget(World& world, const Player& me);

}  // namespace server
