/*
 * Directs the reels, their sounds and the mode that times them. A spin calls SelectSlotPattern,
 * BeginVisualSpin, UntilSpinCompleted and StopVisualSpin in that order, and CelebrateWin once the
 * reels rest. spinResult carries the reply from UntilSpinCompleted to StopReel and CelebrateWin;
 * it is emptied at the start, so a reel stopped by Abort before the reply does not land on the
 * last result.
 */
#include "slots/reels/slots_manager.h"

#include "core/logging/logger.h"
#include "engine/graphics/screen.h"
#include "engine/tween/tweens.h"
#include "slots/reels/reel.h"
#include "slots/reels/slots_mode.h"
#include "slots/reels/symbol_container.h"
#include "slots/reels/symbol_manager.h"

namespace Scripts {

REGISTER_CLASS(ReelMode);
REGISTER_CLASS(Row);
REGISTER_CLASS(SlotsManager);
REGISTER_CLASS(SlotsMode);

namespace {

constexpr int kBaseSymbolCount = 6;
/// A last reel that takes longer than this for a turn is heard creeping.
constexpr float kSlowTurnSeconds = 0.5f;
constexpr float kRestSeconds = 0.2f;

}  // namespace

void SlotsManager::Awake() {
    Screen::staysAwake = true;
    reels = node->GetAllInChildren<Reel>(true);
    // StopReel takes a reelIndex as a position in this list, so the indices must run from 0
    // without gaps.
    std::ranges::sort(reels, {}, [](const auto& reel) { return reel->reelIndex; });
    rows = node->GetAllInChildren<Row>(true);
    std::ranges::sort(rows, {}, [](const auto& row) { return row->index; });

    symbolManager->Init(kBaseSymbolCount);
    for (const auto& reel : reels) reel->Init(this);
    SelectSlotPattern();
}

void SlotsManager::SelectSlotPattern() { currentMode = WeightedRandom::RandomItem(slotPatterns); }

Task<> SlotsManager::BeginVisualSpin() {
    spinResult.reset();
    co_await Pause(currentMode->pauseBeforeAcceleration);
    Logger::Log("SOUND: Play slots");
    spinSound = reelSpinSound.Play();
    for (const auto& reel : reels) {
        reel->Accelerate();
        if (reel != reels.back()) co_await Pause(currentMode->nextReelStartDelay);
    }
    visualSpinStarted = Time::Now();
}

Task<> SlotsManager::UntilSpinCompleted(SpinPayload result) {
    spinFX = tableSlotmachineFXs->GetItem(result.winSlots);
    // Starts loading now, because ShowBurstFX drops an effect that is not loaded when the reels
    // have stopped.
    if (spinFX) spinFX->PreloadAsset();
    soundFx = tableSlotmachineSoundFXs->GetItem(result.winSlots);
    spinResult = std::move(result);

    const auto elapsed = static_cast<float>(Time::Now() - visualSpinStarted);
    // With a minimum of 1.5 seconds and a call 0.4 seconds after the last reel started, 1.1
    // seconds are left to wait; a late reply adds no wait.
    co_await Delay(std::max(0.0f, currentMode->minimumSpinTime - elapsed));
}

Task<> SlotsManager::StopVisualSpin(std::function<void()> doUIStuff, float time) {
    StopReel(0);
    co_await Pause(currentMode->reelStopDelay1);
    StopReel(1);
    co_await Pause(currentMode->reelStopDelay2);
    if (doUIStuff) doUIStuff();
    StopReel(2);

    const auto last = currentMode->reelSettings.at(2);
    // A stopTime of 2 at a time scale of 2 lasts 1 second; with `time` at 0.3 the tail is 0.7,
    // which for a single roundtrip exceeds kSlowTurnSeconds and plays the slow sound.
    const float tail = std::max(0.0f, last->stopTime / currentTimeScale - time);
    Logger::Log("SOUND: Stop slots");
    spinSound.Stop();
    SoundHandle slowSound;
    if (tail / static_cast<float>(last->stopRoundtrips) > kSlowTurnSeconds) slowSound = reelSlowSound.Play();
    co_await Delay(tail);
    slowSound.Stop();
    co_await Delay(time + kRestSeconds);
}

void SlotsManager::StopReel(int index) {
    // Without a reply, or with too few symbols in it, the reel is stopped with kAny.
    const bool isNamed = spinResult && index < std::ssize(spinResult->slotsCombination);
    reels.at(index)->Stop(isNamed ? spinResult->slotsCombination[index] : std::string(Symbol::kAny));
}

void SlotsManager::Abort() {
    spinSound.Stop();
    for (const auto& reel : reels) {
        const auto state = reel->State();
        // Resting and already stopping reels are left to finish on their own.
        if (state == Reel::ReelState::ACCELERATING || state == Reel::ReelState::SPINNING) StopReel(reel->reelIndex);
    }
}

bool SlotsManager::CelebrateWin() {
    bool hasWon = false;
    for (const auto& reel : reels) {
        // A combination's key begins with the name of the symbol that pays, as in "chest_2".
        if (!spinResult || !spinResult->winSlots.starts_with(reel->CentreCell()->SymbolName())) continue;
        reel->Celebrate();
        hasWon = true;
    }
    return hasWon;
}

void SlotsManager::OnReelLanded() {
    reelStopSound.Play();
    // Ends the previous jolt first, so landings close together do not add up.
    jolt.Kill(true);
    jolt = PunchPosition(cabinet, landingJolt, landingJoltTime, 10, 0.3f);
}

void SlotsManager::InitReelsSymbols() {
    for (const auto& reel : reels) reel->InitSymbols();
}

void SlotsManager::SetTokenSymbol(Symbol symbol) {
    symbolManager->tokenSymbol = std::move(symbol);
    RebuildStrips();
}

void SlotsManager::RemoveTokenSymbol() {
    symbolManager->Symbols.clear();
    symbolManager->tokenSymbol.reset();
    RebuildStrips();
}

void SlotsManager::RebuildStrips() {
    symbolManager->UpdateSymbolsSkin(symbolManager->currentSkin);
    // Read after UpdateSymbolsSkin, so the count follows whatever the list holds by then.
    symbolManager->Init(static_cast<int>(symbolManager->Symbols.size()));
}

}  // namespace Scripts
