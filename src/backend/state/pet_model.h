#pragma once

#include "backend/records/pets.h"
#include "engine/base/per_run.h"

namespace Scripts {

/// The player's pets as the server last described them.
struct PetModel {
    /// In the server's order. A pet operation changes its entry in place; GetGamePetsInfo replaces them all.
    static inline engine::PerRun<std::vector<std::shared_ptr<PetState>>> Pets;
    /// The active pet's id; empty or "null" for none.
    static inline engine::PerRun<std::string> SelectedPet;
    static inline engine::PerRun<bool> ShowLockedPet;
};

}  // namespace Scripts
