/*
 * Moves one reel's loop of cells and swaps the symbol of each cell that wraps from bottom to top.
 * Accelerate starts it and velocity drives it until Stop, which works out the whole remaining path
 * in advance; from then on a curve sets the positions and velocity plays no part. Cell positions
 * run from 0 down to minus Height(), and time is scaled by the owner's currentTimeScale.
 */
#include "slots/reels/reel.h"

#include <ranges>

#include "engine/animation/animator.h"
#include "engine/tween/tweens.h"
#include "slots/reels/slots_manager.h"
#include "slots/reels/slots_mode.h"
#include "slots/reels/symbol_container.h"
#include "slots/reels/symbol_manager.h"

namespace Scripts {

REGISTER_CLASS(Reel);

namespace {

/// The share of a stop after which the reel is heard and felt to land.
constexpr float kLandingMoment = 0.85f;

}  // namespace

void Reel::Init(Ref<SlotsManager> manager) {
    owner = std::move(manager);
    symbolContainers = node->GetAllInChildren<SymbolContainer>(true);
    for (float y = 0; const auto& cell : symbolContainers) {
        cell->Init();
        cell->Show(owner->symbolManager->defaultSymbol);
        cell->SetY(y);
        y -= owner->cellHeight;
    }
}

void Reel::InitSymbols() {
    highlight->Play("off");
    // Filled from the bottom up, the order in which symbols enter a turning reel.
    for (const auto& cell : std::views::reverse(symbolContainers)) SetNextItem(*cell);
}

void Reel::Accelerate() {
    highlight->Play("off");
    // Ends a pulse left from Celebrate, which would otherwise go on while the reel turns.
    KillTweens(CentreCell()->node, true);
    for (const auto& cell : symbolContainers) cell->fixedSymbol.clear();
    velocity = time = 0;
    state = ReelState::ACCELERATING;
}

void Reel::Stop(const std::string& atSymbol) {
    const auto& symbols = *owner->symbolManager;
    const auto nearest = CentreCell();
    const int named = symbols.GetSome(reelIndex, atSymbol);
    // A negative answer leaves the neighbours to a random place on the strip, while the centre
    // cell still gets the requested name below.
    const int centrePosition = named < 0 ? symbols.GetRandom(reelIndex) : named;
    int position =
        centrePosition - static_cast<int>(std::ranges::find(symbolContainers, nearest) - symbolContainers.begin());
    for (const auto& cell : symbolContainers) {
        cell->fixedSymbol = symbols.SymbolAt(reelIndex, position++).uniqueName;
        cell->isFixed = false;
        cell->stopAnchor = cell->Y();
        cell->stopLaps = 0;
    }
    nearest->fixedSymbol = atSymbol;

    const auto turns = static_cast<float>(owner->currentMode->reelSettings.at(reelIndex)->stopRoundtrips);
    // Whole turns plus the gap that brings the nearest cell to the centre: with a height of 500, a
    // centre at -300, 2 turns and the cell at -280 it is 1000 + 20 = 1020.
    travelPath = Height() * turns - (Centre() - nearest->Y());
    time = travelled = 0;
    isPlayedSound = false;
    state = ReelState::STOPPING;
}

void Reel::Celebrate() {
    highlight->Play("win");
    const auto cell = CentreCell()->node;
    cell->SetAsLastSibling();
    TweenScale(cell, owner->winPulseScale, owner->winPulseTime).SetEase(Ease::InOutSine).SetLoops(6, true);
}

Ref<SymbolContainer> Reel::CentreCell() const {
    // Needs at least one cell, as the minimum of an empty range is undefined.
    return std::ranges::min(symbolContainers, {}, [this](const auto& cell) { return std::abs(Centre() - cell->Y()); });
}

void Reel::Update() {
    if (state == ReelState::IDLE) return;
    const float seconds = Time::Delta() * owner->currentTimeScale;
    if (state == ReelState::STOPPING) return AdvanceStop(seconds);
    if (state == ReelState::ACCELERATING) GainSpeed(seconds);
    MoveWithVelocity(seconds);
}

void Reel::GainSpeed(float seconds) {
    const auto& mode = *owner->currentMode;
    time += seconds;
    if (time < mode.accelerationTime) {
        velocity = mode.accelerationCurve.Evaluate(time / mode.accelerationTime) * mode.terminalVelocity;
    } else {
        velocity = mode.terminalVelocity;
        state = ReelState::SPINNING;
    }
}

void Reel::MoveWithVelocity(float seconds) {
    for (const auto& cell : symbolContainers) {
        float y = cell->Y() - velocity * seconds;
        // A long frame may wrap a cell more than once, and each wrap takes its own symbol. With a
        // height of 500, -550 becomes -50.
        while (y < -Height()) {
            SetNextItem(*cell);
            y += Height();
        }
        cell->SetY(y);
        cell->SetBlur(velocity / owner->currentMode->terminalVelocity);
    }
}

void Reel::AdvanceStop(float seconds) {
    // A frame without time would divide by zero in the speed below.
    if (seconds <= 0) return;
    const auto& mode = *owner->currentMode;
    const auto& stop = *mode.reelSettings.at(reelIndex);
    time += seconds;
    const float progress = Clamp01(time / stop.stopTime);
    const float before = std::exchange(travelled, stop.stopCurve.Evaluate(progress) * travelPath);
    const float speed = std::abs(travelled - before) / seconds;

    for (const auto& cell : symbolContainers) {
        const float depth = travelled - cell->stopAnchor;
        // Counting laps finds every wrap, however long the frame was.
        const int laps = static_cast<int>(depth / Height());
        // The first wrap already shows the final symbol, because Stop has set fixedSymbol; later
        // wraps show it again.
        if (laps > std::exchange(cell->stopLaps, laps)) SetNextItem(*cell);
        // A cell that began at -100 and has travelled 450 is at depth 550: with a height of 500
        // that is lap 1 and a position of -50.
        cell->SetY(Height() * static_cast<float>(laps) - depth);
        cell->SetBlur((speed - mode.blurStopVelocity) / (mode.terminalVelocity - mode.blurStopVelocity));
    }
    if (progress >= kLandingMoment && !std::exchange(isPlayedSound, true)) owner->OnReelLanded();
    if (progress >= 1) FinishStop();
}

void Reel::FinishStop() {
    for (const auto& cell : symbolContainers) {
        // A cell that never wrapped on the way still shows an old symbol and gets its own here.
        if (!cell->isFixed) SetNextItem(*cell);
        cell->fixedSymbol.clear();
        cell->SetBlur(0);
    }
    state = ReelState::IDLE;
}

void Reel::SetNextItem(SymbolContainer& cell) {
    auto& symbols = *owner->symbolManager;
    cell.node->SetAsFirstSibling();
    cell.isFixed = !cell.fixedSymbol.empty();
    cell.Show(cell.isFixed ? symbols.GetSpecificSymbol(reelIndex, cell.fixedSymbol) : symbols.GetNextSymbol(reelIndex));
}

float Reel::Height() const { return owner->cellHeight * static_cast<float>(symbolContainers.size()); }

float Reel::Centre() const { return -(Height() + owner->cellHeight) / 2; }

}  // namespace Scripts
