#pragma once

#include "server/balance/balance.h"

namespace server {

/// Throws for a balance that would break the server's rules or trap the game.
void CheckBalance(const Balance& balance);

}  // namespace server
