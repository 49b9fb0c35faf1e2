#pragma once

#include "server/state/world.h"

// Hatching, feeding and levelling pets.
namespace server {

/// The tier of the active pet, if it is of that type and awake.
const PetTier* ActingPetTier(const World& world, const Player& player, PetType type);
/// Never raises the level, and does nothing at the top one.
void GainPetExp(const World& world, Player& player, const std::string& petId, std::int64_t exp);

Json GetGamePetsInfo(World& world, Player& me, const Json& data);
Json GetActivePet(World& world, Player& me, const Json& data);
Json UnlockPet(World& world, Player& me, const Json& data);
Json ActivatePet(World& world, Player& me, const Json& data);
Json FeedPetByDailyFood(World& world, Player& me, const Json& data);
Json FeedPetByPremiumFood(World& world, Player& me, const Json& data);
Json UseExpElixir(World& world, Player& me, const Json& data);
Json LevelUpPet(World& world, Player& me, const Json& data);

}  // namespace server
