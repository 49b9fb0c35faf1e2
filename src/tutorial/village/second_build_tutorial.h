#pragma once

#include "tutorial/village/build_lesson.h"
#include "ui/screens/ui_screen.h"

namespace Scripts {

/// Repeats the build lesson after the first-play tutorial, and then lets in the offers and events that a new player has
/// been spared. An attempt that builds nothing leaves it armed for the next visit to the village.
class SecondBuildTutorial : public BuildLesson {
public:
    /// A finished key that makes the lesson needless.
    std::string turnOffKey;
    FIELDS_AFTER(BuildLesson, turnOffKey)

    bool IsValid() override;
    /// A handler of UIManager::OnScreenSwitchComplete.
    Task<> OnSwitchScreen(UIScreen from, UIScreen to);

private:
    Task<> Process() override;
    Task<bool> Teach();
    Task<> QueueOffersAndEvents();
};

}  // namespace Scripts
