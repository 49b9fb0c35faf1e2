#pragma once

#include "server/state/world.h"

// The balance, in the shape that the game downloads.
namespace server {

Json GetGameParams(World& world, Player& me, const Json& data);

}  // namespace server
