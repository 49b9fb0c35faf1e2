/*
 * Handles taps on the viewed pet and the steps around its hatching. A tap hatches an egg or lets
 * the selected pet play its joy, which blocks further taps until it ends. The congratulation layer
 * offers the collect button, which activates the pet, restores the page and completes the
 * hatching.
 */
#include "backend/request_manager.h"
#include "engine/canvas/coordinates.h"
#include "tutorial/tutorial_manager.h"
#include "village/pets/pets_widget.h"
#include "village/pets/table_pets.h"

namespace Scripts {

void Pets_Widget::OnPointerClick(const PointerEvent& event) {
    if (petsInstances.empty() || joyAnim.IsRunning()) return;
    const auto pet = ViewedPet();
    if (!CanUnlock(*pet) || ViewOfPet(*pet)->IsPlayUnlock()) return;
    if (ScreenRectOf(*petTapRect).Contains(event.position)) OnPetClick();
}

void Pets_Widget::OnPetClick() {
    constexpr float kLongestSlipOfATap = 0.01f;
    // The sum outlasts the release for a moment, so a swipe that ends on the pet is told from a
    // tap. With a multiplier of 1, a screen 1000 wide allows a slip of 10.
    if (std::abs(petsScroll->ScrollDelta()) > kLongestSlipOfATap) return;
    const auto pet = ViewedPet();
    if (!pet->isUnlocked) {
        ViewOfPet(*pet)->UnlockPet();
    } else if (pet == GetSelectedPet()) {
        joyAnim = ViewOfPet(*pet)->PlayJoy();
    }
}

void Pets_Widget::ShowUnlockText(bool isShow) {
    tapEggText->SetActive(isShow);
    if (!isShow) return;
    congratulations->Parent()->SetActive(false);
    // One loop at a time, as a second would fight it over the angle.
    if (!isShowingTapToUnlock) WobbleUnlockText();
}

Task<> Pets_Widget::WobbleUnlockText() {
    const auto wobbling = Hold(isShowingTapToUnlock);
    const auto angle = static_cast<float>(tapEggTextAngle);
    while (tapEggText->IsActive() && node->IsActiveInHierarchy()) {
        co_await tapEggTextRotation.Rotate(tapEggText, angle);
        co_await tapEggTextRotation.Rotate(tapEggText, -angle);
    }
}

Task<> Pets_Widget::ShowUnlockCongrats() {
    const auto& item = (*PetsTable)->At(ViewedPet()->id);
    unlockedText->sprite = item.unlockSprite;
    unlockedText->SetNativeSize();
    unlockedNameText->SetText(item.name);
    // Shrunk before the layer appears, or the parts would flash up at their old size.
    for (const auto& part : {congratulations, unlockedText->node, collectButton->node}) part->SetLocalScale(0);
    congratulations->Parent()->SetActive(true);

    co_await congratulationsTransition.Scale(congratulations, 1);
    co_await buddyLabelTransition.Scale(unlockedText->node, unlockedTextSize);
    co_await collectButtonTransition.Scale(collectButton->node, 1);
}

void Pets_Widget::OnCollectButton() {
    const auto pet = ViewedPet();
    // Not awaited, so the page is restored without waiting for the request.
    TryActivateCurrentPet();
    congratulations->Parent()->SetActive(false);
    ViewPet(*pet);
    ViewOfPet(*pet)->PlayDefaultState();
    ShowBackBtn();
    if (!TutorialManager::Instance().isActivePet) {
        petsScroll->ControlButtonsVisual();
        petsScroll->SetEnabled(true);
    }
    // Comes last, so that whoever awaits the hatching finds the page restored.
    if (const auto hatching = *animationTcs) hatching->Complete(true);
}

Task<> Pets_Widget::TryActivateCurrentPet() {
    const auto pet = ViewedPet();
    if (!pet->isUnlocked) co_return;
    co_await RequestManager::Instance().ActivatePet(pet->id);
    // A meal under way has the bar and the pet to itself.
    if (isPetBusy) co_return ShowWhetherActive(*ViewedPet());
    // The player may have scrolled during the request, so the pet viewed now is drawn, which need
    // not be the activated one.
    ViewPet(*ViewedPet());
    if (!IsAsleep(*pet)) ViewOfPet(*pet)->PlayActivation();
}

}  // namespace Scripts
