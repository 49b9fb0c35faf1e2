#include "tutorial/pets/pet_unlock_tutorial.h"

#include "backend/request_manager.h"
#include "core/async/button_awiter.h"
#include "core/logging/logger.h"
#include "tutorial/pets/pet_intro_tutorial.h"
#include "tutorial/tutorial_manager.h"
#include "village/pets/pets_widget.h"

namespace Scripts {

REGISTER_CLASS(PetUnlockTutorial);

Task<> PetUnlockTutorial::Process() {
    Logger::Log("Start pet unlock tutorial");
    const auto screen = PetScreen();
    screen->DisableUnlockConditionText();
    KeepPlayerWithPet(true);

    // A player who came here unasked may be hatching the egg already, or looking at one that cannot hatch.
    co_await UntilPetIsAtRest();
    if (!Pets_Widget::CanUnlock(*screen->ViewedPet())) screen->RefreshAllPets();

    // The game may have been closed between the hatching and Collect, which does not show a second time.
    if (screen->ViewedPet()->isUnlocked) {
        co_await screen->TryActivateCurrentPet();
    } else {
        co_await ButtonAwiter(screen->collectButton);
    }
    co_await RequestManager::Instance().FinishTutorial(petTutorialKey);

    const auto intro = TutorialManager::Instance().CreateTutorial<PetIntroTutorial>();
    if (!intro || !intro->IsValid()) KeepPlayerWithPet(false);
    Logger::Log("End pet unlock tutorial");
}

}  // namespace Scripts
