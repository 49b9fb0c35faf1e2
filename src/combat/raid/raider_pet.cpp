/*
 * Picks the pet that may dig in a raid and works out what its dig is worth.
 */
#include "combat/raid/raider_pet.h"

#include <numeric>

#include "backend/records/pets.h"
#include "core/state/game_params.h"
#include "village/pets/pet_roster.h"

namespace Scripts {

std::shared_ptr<PetState> FindAwakeRaider() {
    const auto pet = PetRoster::GetSelectedPet();
    if (!pet || pet->type != PetType::Raider || PetRoster::IsAsleep(*pet)) return nullptr;
    const auto& tiersByPet = GameParams::Instance().PETS_PARAMS;
    const auto tiers = tiersByPet.find(pet->id);
    // Levels index the tiers from 0, so with 3 tiers levels 0 to 2 pass.
    return tiers != tiersByPet.end() && pet->level < std::ssize(tiers->second) ? pet : nullptr;
}

std::int64_t RaiderBonus(int percent, const std::vector<std::int64_t>& rewards) {
    const float share = static_cast<float>(percent) * 0.01f;
    // Summed as integers, then cut towards zero: 50 percent of 100 and 201 is 150.5 and pays 150.
    return static_cast<std::int64_t>(share * static_cast<float>(std::reduce(rewards.begin(), rewards.end())));
}

}  // namespace Scripts
