#pragma once

#include "tutorial/tutorial_behaviour.h"

namespace Scripts {

/// A new player's first game: its lessons one after another, played in the server's sandbox, whose spins are scripted.
/// The last sandbox spin finishes it. Until then every login starts it from the beginning.
class MandatoryTutorial : public TutorialBehaviour {
public:
    std::vector<std::shared_ptr<TutorialBehaviour>> partsQueue;
    FIELDS_AFTER(TutorialBehaviour, partsQueue)

    /// From the first lesson to the return to the village at the end.
    static inline PerRun<bool> IsInProcess;
    /// The game time of the last sandbox spin; 0 before it.
    static inline PerRun<double> EndTutorialTime;

    bool IsValid() override;

private:
    Task<> Process() override;
    Task<> RunPart(std::shared_ptr<TutorialBehaviour> part);
    void OnSpin(const std::string& rewardType);
    Task<> Close();
    Task<> HandOverReward();

    int spinsLeft = 0;
};

}  // namespace Scripts
