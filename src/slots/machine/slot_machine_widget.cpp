/*
 * Sets up the slot machine's widget and runs its per-frame work and its spin listeners. OnAwake
 * remembers the button's place and hooks up events, then Start brings up the counter, the last win
 * and the bet; Update times the autospin hold and fades the particles. The spin flow shares its
 * fields: it sets isSpinning, spinTimer and particlesValue, which are read here every frame.
 */
#include "slots/slot_machine_widget.h"

#include "core/state/inventory.h"
#include "engine/canvas/coordinates.h"
#include "engine/canvas/label.h"
#include "engine/controls/button.h"
#include "slots/machine/marquee_lights.h"
#include "tutorial/first_play/mandatory_tutorial.h"
#include "ui/hooks.h"
#include "ui/rewards/particle_curve_controller.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {

REGISTER_CLASS(SlotMachine_Widget);

Ref<SlotMachine_Widget> SlotMachine_Widget::Find() {
    return UIManager::GetWidget<SlotMachine_Widget>(UIWidget::SlotMachine_Widget);
}

void SlotMachine_Widget::OnAwake() {
    betMultButton->onClick.Add(this, &SlotMachine_Widget::UpdateBetMult);
    spinButtonPosition = spinButtonTransform->AnchoredPosition();
    // A coin burst is not awaited by the spin, so it can outlast isSpinning; both flags are
    // needed.
    UIHooks::Get().IsSlotMachineBusy.Set(this, [this] { return isSpinning || isShowingParticles; });

    auto& zandor = Inventory::Instance().zandor;
    zandor.OnChange_OldNew.Add(this, &SlotMachine_Widget::OnZandorLoad);
    OnZandorLoad(nullptr, zandor);
}

void SlotMachine_Widget::Start() {
    if (!*MandatoryTutorial::IsInProcess) TrySubscribeButtonSpinCallbacks();
    StartSpinsCounter();
    ShowLastWin();
    RestoreBet();
    InitBetButton();
    if (!Inventory::Instance().HasFinishedTutorial("AUTOSPIN")) {
        holdForAutospin->node->SetActive(false);
        canAutospin = false;
    }
}

void SlotMachine_Widget::Update() {
    WatchForAutospinHold();
    UpdateParticles();
}

void SlotMachine_Widget::UpdateParticles() {
    if (spinTimer < 0) {
        // Falls at a steady rate once spinTimer has run out: at a remission of 0.5, a value of 1
        // takes two seconds to reach 0.
        particlesValue = std::max(0.0f, particlesValue - Time::Delta() * particlesValueRemission);
    } else {
        spinTimer -= Time::Delta();
    }
    for (const auto& controller : particles) controller->value = particlesValue;
    lights->isRacing = isSpinning;
}

void SlotMachine_Widget::AddOnSpinAwaiter(Ref<Object> key, SpinListener listener) {
    // One entry per key, because RemoveOnSpinAwaiter erases by key alone.
    if (std::ranges::any_of(onSpinAwaiters, [&](const auto& entry) { return entry.first == key; })) {
        throw std::logic_error("This owner listens to spins already");
    }
    onSpinAwaiters.emplace_back(std::move(key), std::move(listener));
}

void SlotMachine_Widget::RemoveOnSpinAwaiter(const Ref<Object>& key) {
    std::erase_if(onSpinAwaiters, [&](const auto& entry) { return entry.first == key; });
}

void SlotMachine_Widget::SetupOnSpinTapEventAwaiter(Ref<Object> owner, SpinListener listener) {
    onSpinTapEventAwaiter.Set(std::move(owner), std::move(listener));
}

Vec2 SlotMachine_Widget::GetSotmachineScreenCenter() const { return ScreenPointOf(*slotmachineCenterAnchor); }

}  // namespace Scripts
