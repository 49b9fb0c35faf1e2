#pragma once

#include "server/state/world.h"

// Timed events: tokens on the reels, and waves of balloons.
namespace server {

/// The token event that is running and still has a tier for the player, or null.
const EventKind* OpenTokenEvent(World& world, Player& player);
void AddTokens(World& world, Player& player, const EventKind& event, int tokens);
void CountSpinTowardsWave(World& world, Player& player);

Json GetGameEventsInfo(World& world, Player& me, const Json& data);
Json RefreshGameEventInfo(World& world, Player& me, const Json& data);

}  // namespace server
