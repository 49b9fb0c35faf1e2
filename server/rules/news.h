#pragma once

#include "server/state/world.h"

// What others did to a player.
namespace server {

/// Returns the timestamp of the item, which is later than that of any before it.
Seconds AddNews(const World& world, Player& victim, const Player& author, NewsKind kind, Coins stolen = 0);

/// Everyone in the player's news, newest first: the revenge list, before those with nothing left to strike go.
std::vector<std::string> CulpritIds(const Player& victim);

Json GetNews(World& world, Player& me, const Json& data);
Json GetRevengeUsers(World& world, Player& me, const Json& data);

}  // namespace server
