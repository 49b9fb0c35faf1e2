#pragma once

#include "server/state/world.h"

// The spins and coins that friends send each other.
namespace server {

/// False while the sender is cooling down. A receiver holds one gift per friend and type.
bool SendGift(World& world, Player& sender, Player& receiver, const std::string& type);

Json GetGiftFriendsListResult(World& world, Player& me, const Json& data);
Json SendGiftToFriend(World& world, Player& me, const Json& data);
Json SendGiftToAllFriends(World& world, Player& me, const Json& data);
Json CollectGiftFromFriend(World& world, Player& me, const Json& data);
Json CollectGiftFromAllFriends(World& world, Player& me, const Json& data);

}  // namespace server
