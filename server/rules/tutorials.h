#pragma once

#include "server/state/world.h"

// The first-play sandbox and the record of finished lessons.
namespace server {

/// Waits for the end of the sandbox, whose resets would wipe it.
void PayFacebookRewardIfDue(World& world, Player& player);

Json ResetSandbox(World& world, Player& me, const Json& data);
Json FinishTutorial(World& world, Player& me, const Json& data);

}  // namespace server
