#pragma once

#include "server/state/world.h"

// Purchases and special offers.
namespace server {

Json PrepareShopSpecialOffers(World& world, Player& me, const Json& data);
Json ShopPurchase(World& world, Player& me, const Json& data);

}  // namespace server
