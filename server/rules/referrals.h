#pragma once

#include "server/state/world.h"

// Invite tokens and what they earn.
namespace server {

/// A player counts for one inviter, once, and never for themselves or for somebody they invited.
void Refer(Player& inviter, Player& invited);

Json GenerateDeepLinkToken(World& world, Player& me, const Json& data);
Json ApplyDeepLinkToken(World& world, Player& me, const Json& data);
Json RefreshReferralsInfo(World& world, Player& me, const Json& data);
Json GetReferrals(World& world, Player& me, const Json& data);

}  // namespace server
