#pragma once

#include "core/extensions/weighted_random.h"
#include "core/prelude.h"
#include "engine/tween/ease.h"

namespace Scripts {

/// How one reel stops.
class ReelMode : public DataAsset {
public:
    /// Full turns travelled while stopping.
    int stopRoundtrips = 2;
    float stopTime = 0.6f;
    /// The share of the travel over the share of the time.
    Curve stopCurve;
    FIELDS(stopRoundtrips, stopTime, stopCurve)
};

/// The timing of one spin, drawn by weight. Times are seconds and speeds pixels a second.
class SlotsMode : public DataAsset, public IWeightable {
public:
    int weight = 2;
    float showWinDuration = 2;
    /// From the start of the last reel to the stop of the first.
    float minimumSpinTime = 1;
    float reelStopDelay1 = 0.3f;
    float reelStopDelay2 = 0.8f;
    /// Below it, a stopping reel is sharp.
    float blurStopVelocity = 300;
    float pauseBeforeAcceleration = 0.25f;
    float accelerationTime = 0.5f;
    Curve accelerationCurve;
    float nextReelStartDelay = 0.3f;
    float terminalVelocity = 2000;
    /// One for each reel.
    std::vector<std::shared_ptr<ReelMode>> reelSettings;
    FIELDS(weight, showWinDuration, minimumSpinTime, reelStopDelay1, reelStopDelay2, blurStopVelocity,
           pauseBeforeAcceleration, accelerationTime, accelerationCurve, nextReelStartDelay, terminalVelocity,
           reelSettings)

    int Weight() const override { return weight; }
};

}  // namespace Scripts
