#pragma once

#include "tutorial/pets/pet_lesson.h"

namespace Scripts {

/// Keeps the player on the pet screen until the first pet has hatched and is collected. The introduction that follows
/// lets the player go.
class PetUnlockTutorial : public PetLesson {
private:
    Task<> Process() override;
};

}  // namespace Scripts
