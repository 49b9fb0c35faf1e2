/*
 * Holds what the pet lessons share: the test for whether one applies, the locks on the pet screen
 * and the wait for a running pet animation.
 */
#include "tutorial/pets/pet_lesson.h"

#include "core/state/inventory.h"
#include "tutorial/tutorial_manager.h"
#include "ui/screens/ui_manager.h"
#include "village/pets/pets_widget.h"

namespace Scripts {

int PetLesson::GetLocationToUnlockPet() {
    for (const auto& pet : *Pets_Widget::Pets) {
        for (const auto& condition : pet->unlockConditions) {
            if (condition.type == PetUnlockConditions::UnlockType::location) return condition.value;
        }
    }
    return -1;
}

bool PetLesson::IsValid() {
    const int location = GetLocationToUnlockPet();
    // Without the check for a negative location, the -1 for "no such pet" would pass the
    // comparison with any village.
    return IsFinished(mandatoryTutorialKey) && !IsFinished(key) && location >= 0 &&
           Inventory::Instance().Location >= location;
}

Ref<Pets_Widget> PetLesson::PetScreen() { return UIManager::GetWidget<Pets_Widget>(UIWidget::Pets_Widget); }

// Sets a flag on the manager that outlasts the calling lesson, so each call with true needs a
// later one with false.
void PetLesson::KeepPlayerWithPet(bool isKept) {
    auto& manager = TutorialManager::Instance();
    manager.isActivePet = isKept;
    if (isKept) {
        PetScreen()->DisableBackButton();
        manager.DisableSwitchPetButtons();
    } else {
        PetScreen()->EnableBackButton();
        manager.EnableSwitchPetButtons();
    }
}

Task<> PetLesson::UntilPetIsAtRest() {
    const auto& animation = *Pets_Widget::animationTcs;
    return animation ? WhenFinished(animation->AsTask()) : Task<>();
}

}  // namespace Scripts
