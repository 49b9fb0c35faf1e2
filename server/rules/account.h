/*
 * Operations on the player's own name, photo and inventory, with the signature that the API's
 * operation table requires.
 */
#pragma once

#include "server/state/world.h"

// A player's own record.
namespace server {

Json GetUserInfo(World& world, Player& me, const Json& data);
Json UpdateUser(World& world, Player& me, const Json& data);
Json GetUserInventoryInfo(World& world, Player& me, const Json& data);
Json RateUs(World& world, Player& me, const Json& data);

}  // namespace server
