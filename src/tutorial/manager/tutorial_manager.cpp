/*
 * Sets up the single tutorial manager, which outlives scenes, and creates, records and cancels
 * tutorials. Tutorials are run as clones of the authored ones, and those that are enlisted can be
 * expired together.
 */
#include "tutorial/tutorial_manager.h"

#include "core/state/game_state.h"
#include "social/friends/tuks_list_bubble.h"
#include "tutorial/village/move_to_slots_cond_tutorial.h"
#include "ui/hooks.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {

REGISTER_CLASS(TutorialManager);

void TutorialManager::Awake() {
    // A second manager removes itself and leaves the first in charge.
    if (hasInstance()) return DestroyImmediate(node);
    *instance = this;
    KeepAcrossScenes(node);
    // The screen switch is hooked only once the game has loaded; from then on each switch puts the
    // finger away.
    GameState::OnGameLoaded->Add(
        this, [this] { UIManager::Instance().OnScreenSwitchBegin.Add(this, [this](auto&&...) { EndFinger(); }); });
    UIHooks::Get().OnFirstVillageReached.Set(this, &TutorialManager::HintAtSlotMachine);
}

void TutorialManager::HintAtSlotMachine() const {
    if (*TuksList_Bubble::isVisitFriend) return;
    const auto hint = CreateTutorial<MoveToSlotsCondTutorial>();
    if (!hint || !hint->IsValid()) return;
    hint->CreateCancelToken();
    hint->RunTutorial();
}

void TutorialManager::DestroyInstance() {
    if (const auto leaving = std::exchange(*instance, nullptr)) Destroy(leaving->node);
}

std::shared_ptr<TutorialBehaviour> TutorialManager::CloneOfClass(const std::type_info& type) const {
    for (const auto& tutorial : _tutorials) {
        // The reference makes typeid look at the object's actual class. The match is exact, so a
        // derived tutorial is not found under its base.
        if (const auto& authored = *tutorial; typeid(authored) == type) return Clone(tutorial);
    }
    return nullptr;
}

void TutorialManager::Enlist(std::shared_ptr<TutorialBehaviour> tutorial) {
    if (std::ranges::count(tutorialTokens, tutorial) == 0) tutorialTokens.push_back(std::move(tutorial));
}

void TutorialManager::CancelAllTutorials() {
    // The list is emptied before the walk, so a tutorial that enlists another while expiring does
    // not disturb the loop.
    for (const auto& tutorial : std::exchange(tutorialTokens, {})) tutorial->Expire();
    *TutorialBehaviour::isNeedToShowSpinFinger = false;
}

}  // namespace Scripts
