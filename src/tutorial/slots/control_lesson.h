#pragma once

#include "tutorial/tutorial_behaviour.h"

namespace Scripts {

/// A single popup that comes with a new control of the slot machine.
class ControlLesson : public TutorialBehaviour {
public:
    /// Its first button closes it.
    Ref<Node> popup;
    TweenTransition popupAppear, popupDisapear;
    FIELDS_AFTER(TutorialBehaviour, popup, popupAppear, popupDisapear)

protected:
    Ref<Node> Open(const Ref<Node>& parent) const;
    Task<> Close(Ref<Node> instance);
};

}  // namespace Scripts
