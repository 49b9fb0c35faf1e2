/*
 * Plays the hatching of an egg while the server unlocks the pet. The request runs alongside the
 * opening, and the pet replaces the egg only when both are done. SetPet must have shown the egg
 * before, as its figure plays the opening.
 */
#include "backend/request_manager.h"
#include "core/async/awaiters.h"
#include "core/pool/dynamic_pool.h"
#include "ui/screens/ui_manager.h"
#include "village/pets/pets_widget.h"
#include "village/pets/table_pets.h"

namespace Scripts {

Task<> PetVisuals::UnlockPetTask() {
    const auto petsWidget = UIManager::GetWidget<Pets_Widget>(UIWidget::Pets_Widget);
    PetRoster::animationTcs->emplace();
    const auto request = RequestManager::Instance().UnlockPet(currentState->id);

    // Collecting the pet gives these back.
    petsWidget->petsScroll->HideArrowButtons();
    petsWidget->petsScroll->SetEnabled(false);
    petsWidget->HideBackBtn();
    petsWidget->ShowUnlockText(false);

    ReturnIdleEggEffect();
    const auto burst = TakeEggEffect(FX_Egg_Opening);
    burst->node->SetLocalScale(fxEggUnlockScale);
    co_await WhenAll({request, OpenEgg(burst)});

    // The id has to change first, because ReplaceFigure and SetScale choose the template and the
    // offset by it.
    instantiatedId = currentState->id;
    ReplaceFigure();
    SetScale(currentScale);
    co_await PlayUnlock();

    DynamicPool::Instance().Return(burst);
    co_await petsWidget->ShowUnlockCongrats();
}

// A delay of -0.5 starts the burst and opens the egg half a second later; 0.5 opens the egg first
// and bursts half a second into the clip.
Task<> PetVisuals::OpenEgg(Ref<ParticleSystem> burst) {
    hatchSound.Play();
    if (fxEggUnlockDelay < 0) {
        burst->Play();
        co_await Awaiters::DelaySeconds(-fxEggUnlockDelay);
        co_await PlayLevelUp();
    } else {
        const auto opening = PlayLevelUp();
        co_await Awaiters::DelaySeconds(fxEggUnlockDelay);
        burst->Play();
        co_await opening;
    }
}

}  // namespace Scripts
