#pragma once

#include "tutorial/slots/control_lesson.h"

namespace Scripts {

/// Unlocks autospin at the end of the first spin after the first-play tutorial.
class AutospinTutorial : public ControlLesson {
public:
    bool IsValid() override { return IsFinished(mandatoryTutorialKey) && !IsFinished(key); }
    /// A handler of SlotMachine_Widget::onSpinEvent.
    void OnSpin(const std::string& rewardType);

private:
    Task<> Process() override;
};

}  // namespace Scripts
