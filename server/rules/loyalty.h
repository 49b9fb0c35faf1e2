#pragma once

#include "server/state/world.h"

// Gifts for coming back.
namespace server {

/// Records that the player is here, and sets a gift aside after a day or more away.
void NoteVisit(const World& world, Player& player);

Json CollectDailyGifts(World& world, Player& me, const Json& data);
Json GetReturnBackGifts(World& world, Player& me, const Json& data);
Json CollectReturnBackGifts(World& world, Player& me, const Json& data);

}  // namespace server
