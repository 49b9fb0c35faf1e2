/*
 * Answers questions about the player's pets from shared state: which one is selected, whether one
 * may hatch, and whether one is fed. Unlocking compares a condition's value with the player's
 * location, and feeding compares stored times with the current time. None of the answers changes a
 * pet.
 */
#include "village/pets/pet_roster.h"

#include "core/logging/logger.h"
#include "core/state/inventory.h"

namespace Scripts {
namespace {

bool IsLocationReached(const PetUnlockConditions& condition) {
    // The location named by the condition counts as reached already.
    return condition.type == PetUnlockConditions::UnlockType::location &&
           condition.value <= Inventory::Instance().Location.Value();
}

}  // namespace

std::shared_ptr<PetState> PetRoster::GetSelectedPet() {
    const auto found = std::ranges::find(*Pets, *SelectedPet, &PetState::id);
    return found == Pets->end() ? nullptr : *found;
}

bool PetRoster::IsPetAlreadyUnlocked() { return std::ranges::any_of(*Pets, &PetState::isUnlocked); }

bool PetRoster::IsSomePetCanBeUnlocked() {
    return std::ranges::any_of(
        *Pets, [](const auto& pet) { return std::ranges::any_of(pet->unlockConditions, IsLocationReached); });
}

// A pet without conditions cannot be unlocked. A condition of another type is logged and counts as
// unmet.
bool PetRoster::CanUnlock(const PetState& pet) {
    bool isMet = false;
    for (const auto& condition : pet.unlockConditions) {
        if (condition.type != PetUnlockConditions::UnlockType::location) {
            Logger::LogError(
                fmt::format("No condition for PetUnlockConditions.UnlockType.{}", static_cast<int>(condition.type)));
        }
        isMet = IsLocationReached(condition);
    }
    return isMet;
}

bool PetRoster::IsAsleep(const PetState& pet) { return Inventory::GetCurrentTime() >= pet.wellFedTime; }

bool PetRoster::IsHungry(const PetState& pet) { return Inventory::GetCurrentTime() > pet.wellFedTime; }

// A daily feeding at 1,000 makes the food free again from 87,400.
std::int64_t PetRoster::FreeFoodTime() {
    constexpr std::int64_t kSecondsPerDay = 86'400;
    return Inventory::Instance().PetsLastDailyFeedTs.Value() + kSecondsPerDay;
}

}  // namespace Scripts
