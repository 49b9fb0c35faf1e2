#pragma once

#include "server/state/world.h"

// The shapes that several operations reply with.
namespace server {

std::string PictureUrl(const std::string& origin, const std::string& avatar);
std::string IsoTime(Seconds time);

Json PublicUserInfo(const World& world, const Player& player);
Json PublicInventory(const World& world, const Player& player);
Json Inventory(const World& world, const Player& player);
/// A {type, count} for each thing that the bundle holds.
Json RewardList(const Bundle& bundle);

}  // namespace server
