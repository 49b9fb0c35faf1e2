#pragma once

#include "backend/state/pet_model.h"
#include "core/prelude.h"

namespace Scripts {

class TablePets;

/// The player's pets with their looks, for the whole game to read. It outlives the pet screen.
struct PetRoster : PetModel {
    /// Loaded during the login.
    static inline PerRun<std::shared_ptr<TablePets>> PetsTable;
    /// Renewed by every feeding and hatching; completes when the feeding has played out or the new pet is collected.
    static inline PerRun<std::optional<Completion<bool>>> animationTcs;

    /// Null when no pet has the selected id.
    static std::shared_ptr<PetState> GetSelectedPet();
    static bool IsPetAlreadyUnlocked();
    /// Counts the pets that have hatched too.
    static bool IsSomePetCanBeUnlocked();
    /// Of several conditions the last decides.
    static bool CanUnlock(const PetState& pet);

    static bool IsAsleep(const PetState& pet);
    /// A second later than it falls asleep.
    static bool IsHungry(const PetState& pet);
    /// The server time from which the daily food is free again.
    static std::int64_t FreeFoodTime();
};

}  // namespace Scripts
