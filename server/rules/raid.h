#pragma once

#include "server/state/world.h"

// Digging up another player's coins.
namespace server {

/// Takes what the victim has of the amount, and tells the victim.
void Steal(World& world, const Player& raider, Player& victim, Coins amount);

/// Makes the games that show this player as their raid target fetch it again.
void TellRaidersOfChange(World& world, const Player& target);
void TellRaiderOfChange(World& world, const std::string& raider, const std::string& target);

Json NextZandorForRaid(World& world, Player& me, const Json& data);
Json DoRaid(World& world, Player& me, const Json& data);

}  // namespace server
