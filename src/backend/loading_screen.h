#pragma once

#include "core/prelude.h"
#include "engine/tween/ease.h"

namespace Scripts {

/// Covers the game scene while it is put together, with a bar that follows the pending asset loads.
class LoadingScreen : public Component {
public:
    static inline PerRun<Ref<LoadingScreen>> Instance;

    /// From a load's measured progress to the progress shown.
    Curve correction;
    /// Shows raw progress, and records a `correction` that would have made it advance evenly in time.
    bool writeCorrection = true;
    /// In bar lengths per second: while loads are pending, and once they are done.
    float fakeLoadingSpeed = 1;
    float fullFillSpeed = 2;
    /// Its right anchor is the progress shown.
    Ref<Node> fill;
    FIELDS(correction, writeCorrection, fakeLoadingSpeed, fullFillSpeed, fill)

    /// Completes when the bar is full. The screen stays up until Disable.
    Task<> BeginAwaitLoading();
    void Disable() { node->SetActive(false); }

protected:
    void Awake() override { *Instance = this; }

private:
    struct Sample {
        double time;
        float progress;
    };

    float MeasureProgress();
    void RebuildCorrection(std::vector<Sample> samples, double startTime);

    std::vector<float> percents;
};

}  // namespace Scripts
