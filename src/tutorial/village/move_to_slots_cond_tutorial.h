#pragma once

#include "tutorial/village/swipe_lesson.h"

namespace Scripts {

/// Reminds a player of the first village, who has spins but can pay for nothing, of the way to the slot machine. It is
/// never finished, and ends with the next screen switch.
class MoveToSlotsCondTutorial : public SwipeLesson {
public:
    /// From the start of the popup's fade-in to the end of its fade-out.
    float popupShowDuration = 0;
    TweenTransition popupHideTransition;
    float firstFingerDelay = 2;
    /// Where the slide starts and ends, in halves of the screen's height from its middle.
    float fingerTopGap = 0.5f, fingerBottomGap = 0.5f;
    FIELDS_AFTER(SwipeLesson, popupShowDuration, popupHideTransition, firstFingerDelay, fingerTopGap, fingerBottomGap)

    bool IsValid() override;

private:
    Task<> Process() override;
    Task<> RepeatHint();
    Task<> ShowPopupAwhile();
    void EndTutorial();
};

}  // namespace Scripts
