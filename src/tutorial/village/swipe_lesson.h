#pragma once

#include "tutorial/tutorial_behaviour.h"

namespace Scripts {

/// What the two lessons share that show the swipe from the village to the slot machine: a popup, and a finger of their
/// own that slides down the screen.
class SwipeLesson : public TutorialBehaviour {
public:
    Ref<Node> popupContent;
    /// It has an Image.
    Ref<Node> fingerToMove;
    TweenTransition popupShowTransition;
    TweenTransition fingerShowTransition, fingerMoveTransition, fingerHideTransition;
    /// The pause between two slides.
    float repeatFingerDelay = 2;
    FIELDS_AFTER(TutorialBehaviour, popupContent, fingerToMove, popupShowTransition, fingerShowTransition,
                 fingerMoveTransition, fingerHideTransition, repeatFingerDelay)

protected:
    /// Takes the popup and the finger, which starts invisible.
    void BeginShowing();
    /// Stops every wait under `showing`, and gives both back.
    void EndShowing();
    /// One slide between two heights above the middle of the screen.
    Task<> SlideFinger(float fromY, float toY);
    /// These two are cancelled by EndShowing.
    Task<> Play(const Tween& tween) const { return showing.Token().Watch(tween.AsTask()); }
    Task<> Pause(float seconds) const { return Delay(std::max(seconds, 0.0f), showing.Token()); }

    bool isActiveTutorial = false;
    Ref<Node> popupInstance;

private:
    Ref<Node> fingerToMoveInstance;
    CancellationSource showing;
};

}  // namespace Scripts
