#pragma once

#include "tutorial/tutorial_behaviour.h"

namespace Scripts {

/// A part of the first-play tutorial that waits for one outcome of the slot machine.
class OutcomeLesson : public TutorialBehaviour {
public:
    bool IsValid() override { return !IsFinished(mandatoryTutorialKey) && !isTutorialInProgress; }

protected:
    /// Has the next such outcome wait for `onOutcome`.
    void Intercept(Hook<Task<>()>& combo, std::function<Task<>()> onOutcome);
    /// Lays the frame over the middle of the slot machine, behind `popup`, whose part "Highlight" gives its size.
    static void FrameWinningRow(const Ref<Node>& popup, const TweenTransition& appear, float heightFactor = 1);

private:
    bool isTutorialInProgress = false;
};

}  // namespace Scripts
