/*
 * Turns presses of the spin button into single spins or autospin, and handles the choice of bet. A
 * press calls Spin3 at once; WatchForAutospinHold, run each frame, sets isAutoSpin if the press
 * lasts long enough, and Spin3 reads that flag when the spin ends to decide whether to go on. The
 * bet is stored in the inventory as an index, and its change event redraws the labels through
 * SetMult.
 */
#include "core/state/game_params.h"
#include "core/state/inventory.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/controls/button.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "slots/machine/press_trigger.h"
#include "slots/slot_machine_widget.h"
#include "tutorial/slots/bet_tutorial.h"
#include "ui/hooks.h"

namespace Scripts {

namespace {

constexpr float kAutospinHoldSeconds = 1;

// With thresholds of 0, 20 and 100 and 30 spins in hand, index 1 is on offer and index 2 is not;
// an index outside the list is refused.
bool IsBetOnOffer(int index) {
    const auto& thresholds = GameParams::Instance().BET_MULTIPLIERS_THRESHOLDS;
    return index >= 0 && index < std::ssize(thresholds) && Inventory::Instance().Spins >= thresholds[index];
}

}  // namespace

void SlotMachine_Widget::TrySubscribeButtonSpinCallbacks() {
    if (std::exchange(isSpinButtonCallbacksSubscribed, true)) return;
    const auto trigger = spinButton->node->GetOrAdd<PressTrigger>();
    trigger->onDown.Add(this, &SlotMachine_Widget::OnSpinButtonDown);
    trigger->onUp.Add(this, &SlotMachine_Widget::OnSpiButtonUp);
}

void SlotMachine_Widget::OnSpinButtonDown() {
    spinPressingTime = 0;
    // The press that ends autospin returns here, so it starts no spin of its own; the running one
    // plays to its end.
    if (isAutoSpin) return StopAutoSpin();
    SetSpinButtonValue(isSpinning ? spinButtonOffset_PressedMP : 1);
    ShowCaption(true);
    if (UIHooks::Get().IsShopShowingParticles()) return;
    if (!isSpinning) spinButtonDownSound.Play();
    Spin3();
}

void SlotMachine_Widget::OnSpiButtonUp() {
    SetSpinButtonValue(isAutoSpin ? 1 : 0);
    ShowCaption(isAutoSpin);
    // Without this the hold would go on being timed after an early release and switch autospin on.
    if (spinPressingTime < kAutospinHoldSeconds) isCanCheckForSpinPressForAutospin = false;
}

void SlotMachine_Widget::WatchForAutospinHold() {
    if (!isCanCheckForSpinPressForAutospin || isAutoSpin) return;
    spinPressingTime += Time::Delta();
    if (spinPressingTime < kAutospinHoldSeconds) return;
    isAutoSpin = true;
    ShowCaption(true);
}

void SlotMachine_Widget::StopAutoSpin() {
    isCanCheckForSpinPressForAutospin = isAutoSpin = false;
    SetSpinButtonValue(0);
    ShowCaption(false);
}

void SlotMachine_Widget::SetSpinButtonValue(float value) {
    SpinBtnTween.Kill();
    const auto& timing = value > 0 ? spinButtonPress_down : spinButtonPress_up;
    const Vec2 place = spinButtonPosition - Vec2(0, spinButtonOffset * value);
    SpinBtnTween = timing.Slide(spinButtonTransform, place);
}

void SlotMachine_Widget::ShowCaption(bool isPressed) {
    // Reads isAutoSpin, so callers change the flag first.
    pressedSpinText->SetText(isAutoSpin ? stopSpinText : spinText);
    pressedSpinText->node->SetActive(isPressed);
    nonPressedSpinText->node->SetActive(!isPressed);
    holdForAutospin->SetEnabled(!isAutoSpin);
}

void SlotMachine_Widget::InitBetButton() {
    const bool isUnlocked = Inventory::Instance().Location >= BetTutorial::targetLocation;
    betMultButton->node->SetActive(isUnlocked);
    backBet->node->SetActive(isUnlocked);
}

void SlotMachine_Widget::RestoreBet() {
    auto& bet = Inventory::Instance().betMultiplier;
    if (!IsBetOnOffer(bet)) bet.SetValue(0);
    SetMult(bet);
    bet.OnChange.Add(this, &SlotMachine_Widget::SetMult);
}

void SlotMachine_Widget::UpdateBetMult() {
    if (isSpinning) return;
    auto& bet = Inventory::Instance().betMultiplier;
    // Steps through the bets and wraps: with indices 0 to 2 on offer, taps give 1, 2, 0.
    bet.SetValue(IsBetOnOffer(bet + 1) ? bet + 1 : 0);
}

void SlotMachine_Widget::SetMult(int nextMult) {
    const auto caption = fmt::format("Bet x{}", GameParams::Instance().BET_MULTIPLIERS.at(nextMult));
    betMultText->SetText(caption);
    zd_betText->SetText(caption);
    zd_betRoot->SetActive(nextMult > 0);
    if (nextMult > 0 && zd_betParticle) zd_betParticle->Play();
}

}  // namespace Scripts
