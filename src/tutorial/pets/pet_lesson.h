#pragma once

#include "tutorial/tutorial_behaviour.h"

namespace Scripts {

class Pets_Widget;

/// One of the three lessons that follow each other from the village in which the first egg can hatch.
class PetLesson : public TutorialBehaviour {
public:
    /// That of the first pet with such a condition; -1 when there is none.
    static int GetLocationToUnlockPet();

    bool IsValid() override;

protected:
    static Ref<Pets_Widget> PetScreen();
    /// Takes away the way back and the carousel, or returns them.
    static void KeepPlayerWithPet(bool isKept);
    /// Waits for a meal to end, or for a hatching pet to be collected.
    static Task<> UntilPetIsAtRest();
};

}  // namespace Scripts
