#pragma once

#include "server/state/world.h"

// Who counts as a friend.
namespace server {

/// In a stable order: friends through invites, then the social network's people, then its computer-run players.
std::vector<std::string> FriendIds(World& world, const Player& player);
void MakeFriends(Player& one, Player& other);

Json GetLeaderFriends(World& world, Player& me, const Json& data);

}  // namespace server
