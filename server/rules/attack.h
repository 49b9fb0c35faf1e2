#pragma once

#include "server/state/world.h"

// Striking at a village.
namespace server {

/// Knocks a level off the building unless a pet or a shield blocks, and tells the victim. True when blocked.
bool Strike(World& world, const Player& attacker, Player& victim, int building);

Json NextZandorForAttack(World& world, Player& me, const Json& data);
Json DoAttack(World& world, Player& me, const Json& data);
Json CollectForShareGifts(World& world, Player& me, const Json& data);

}  // namespace server
