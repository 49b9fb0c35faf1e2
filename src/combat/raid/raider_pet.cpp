#include "combat/raid/raider_pet.h"

#include <numeric>

#include "backend/records/pets.h"
#include "backend/state/pet_model.h"
#include "core/state/game_params.h"
#include "core/state/inventory.h"

namespace Scripts {

std::shared_ptr<PetState> FindAwakeRaider() {
    const auto& pets = *PetModel::Pets;
    const auto active = std::ranges::find(pets, *PetModel::SelectedPet, &PetState::id);
    if (active == pets.end()) return nullptr;
    const auto& pet = **active;
    const bool canDig = pet.type == PetType::Raider && Inventory::GetCurrentTime() < pet.wellFedTime &&
                        GameParams::Instance().PETS_PARAMS.contains(pet.id) &&
                        pet.level < std::ssize(TiersOfRaider(pet));
    return canDig ? *active : nullptr;
}

const std::vector<PetTier>& TiersOfRaider(const PetState& pet) { return GameParams::Instance().PETS_PARAMS.at(pet.id); }

std::int64_t RaiderBonus(int percent, const std::vector<std::int64_t>& rewards) {
    const float share = static_cast<float>(percent) * 0.01f;
    return static_cast<std::int64_t>(share * static_cast<float>(std::reduce(rewards.begin(), rewards.end())));
}

}  // namespace Scripts
