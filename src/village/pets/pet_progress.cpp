/*
 * Builds a pet's progress from its own level and experience and the tiers that the game parameters
 * hold under its id.
 */
#include "village/pets/pet_progress.h"

#include "backend/records/pets.h"
#include "core/state/game_params.h"

namespace Scripts {

PetProgress PetProgress::Of(const PetState& pet) {
    const auto& all = GameParams::Instance().PETS_PARAMS;
    const auto found = all.find(pet.id);
    if (found == all.end()) throw std::out_of_range(fmt::format("PETS_PARAMS has no pet \"{}\"", pet.id));
    return {.tiers = found->second, .level = pet.level, .exp = pet.exp};
}

}  // namespace Scripts
