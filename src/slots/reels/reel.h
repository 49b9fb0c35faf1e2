#pragma once

#include "core/prelude.h"

namespace engine {
class Animator;
}

namespace Scripts {

class SlotsManager;
class SymbolContainer;

/// A loop of cells that runs downward, from a height of 0; a cell that leaves at the bottom comes back at the top with
/// another symbol. It decides nothing, and rests on the name it is given.
class Reel : public Component {
public:
    enum class ReelState { IDLE, ACCELERATING, SPINNING, STOPPING };

    /// 0 is the left one.
    int reelIndex = 0;
    /// Lights up behind the result, with the clips `win` and `off`.
    Ref<Animator> highlight;
    FIELDS(reelIndex, highlight)

    void Init(Ref<SlotsManager> manager);
    void InitSymbols();
    void Accelerate();
    void Stop(const std::string& atSymbol);
    /// Shows that the result is part of a win, until the next spin.
    void Celebrate();

    ReelState State() const { return state; }
    /// The cell nearest to the line that wins.
    Ref<SymbolContainer> CentreCell() const;

protected:
    void Update() override;

private:
    void GainSpeed(float seconds);
    void MoveWithVelocity(float seconds);
    void AdvanceStop(float seconds);
    void FinishStop();
    void SetNextItem(SymbolContainer& cell);
    float Height() const;
    float Centre() const;

    Ref<SlotsManager> owner;
    std::vector<Ref<SymbolContainer>> symbolContainers;
    ReelState state = ReelState::IDLE;
    float velocity = 0;
    float time = 0;
    float travelPath = 0;
    float travelled = 0;
    bool isPlayedSound = false;
};

}  // namespace Scripts
