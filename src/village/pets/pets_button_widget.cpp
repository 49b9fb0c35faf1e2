/*
 * Chooses the pet for the button and keeps the button's visibility and hunger bubble in step with
 * it. Initialize requests the level-ups that are due one after another, and refreshes only after
 * the last.
 */
#include "village/pets/pets_button_widget.h"

#include "backend/request_manager.h"
#include "core/state/inventory.h"
#include "core/state/user.h"
#include "village/pets/pet_roster.h"
#include "village/pets/table_pets.h"

namespace Scripts {
namespace {

std::shared_ptr<PetState> ChoosePetForButton() {
    const auto& table = *PetRoster::PetsTable;
    if (!table || !User::IsFinishedMandatoryTutorial()) return nullptr;
    auto& selected = *PetRoster::SelectedPet;
    // An empty id and the word "null" both mean that nothing is selected. The first pet of the
    // table is then written into the shared selection, not just shown.
    if (selected.empty() || selected == "null") {
        if (!*PetRoster::ShowLockedPet) return nullptr;
        selected = table->items.at(0).id;
    }
    return PetRoster::GetSelectedPet();
}

}  // namespace

REGISTER_CLASS(PetsButton_Widget);

Task<> PetsButton_Widget::Initialize() {
    // Loops over a copy, so the list may be replaced while a request is awaited.
    for (const auto pets = *PetRoster::Pets; const auto& pet : pets) {
        if (PetProgress::Of(*pet).IsDueLevelUp()) co_await RequestManager::Instance().LevelUpPet(pet->id);
    }
    RefreshPetState();
}

void PetsButton_Widget::RefreshPetState() {
    const auto pet = ChoosePetForButton();
    if (!pet) return OnHide();
    ShowVisual();
    visuals->SetPet(pet, 1, PetVisualContext::PetsButton);
    hungryBubble->SetActive(pet->isUnlocked && PetRoster::IsHungry(*pet) &&
                            PetRoster::FreeFoodTime() < Inventory::GetCurrentTime());
}

void PetsButton_Widget::ShowVisual() const {
    // Keeps a refresh from replaying the slide of a button already on show.
    if (node->IsActive()) return;
    node->SetActive(true);
    node->SetAnchoredPosition(hidePosition);
    showTransition.Slide(node, shownPosition);
}

}  // namespace Scripts
