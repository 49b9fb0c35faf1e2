#pragma once

#include "tutorial/slots/control_lesson.h"

namespace Scripts {

/// Explains the bet multiplier in the village that brings it.
class BetTutorial : public ControlLesson {
public:
    /// The slot machine has its bet button from this location on.
    static constexpr int targetLocation = 2;

    bool IsValid() override;

private:
    Task<> Process() override;
};

}  // namespace Scripts
