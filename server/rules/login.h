#pragma once

#include "server/state/world.h"

// Who a request comes from, and how players come to exist.
namespace server {

/// The owner of the token in an Authorization header. Refuses a missing, unknown or expired one.
Player& Authenticate(World& world, std::string_view authorization);

Player& CreatePlayer(World& world);

Json GuestAuth(World& world, const Json& data);
Json FacebookAuth(World& world, const Json& data);
Json RefreshTokens(World& world, const Json& data);

}  // namespace server
