#pragma once

#include "backend/records/events.h"
#include "slots/events/balloons/tap_event_settings.h"
#include "ui/widgets/widget.h"

namespace Scripts {

class TapEventBehaviour;

/// Marks the root of a balloon.
class Baloon : public Component {};

/// The layer on which balloons rise, wobble, pop and give out their rewards. Its origin is the middle of the screen.
class TapEvent_Widget : public Widget {
public:
    /// Collects a balloon, and yields what there is to show for it.
    using TapHandler = std::function<Task<std::vector<TapReward>>()>;

    /// An image, a button and a `Baloon`, at the size from which it wobbles.
    Ref<Node> baloonTemplate;
    /// Shares of the screen's height: the start above its bottom edge, and the end above its top edge.
    float spawnRateY = 0, endRateY = 0;
    /// Each balloon draws a duration of its own.
    TweenTransition baloonMoveTransition;
    /// Half a wobble, which stretches by `stretchRate`.
    TweenTransition bounceTransition;
    float stretchRate = 0;

    TweenTransition baloonUpScaleTransition, transparencyTransition;
    float upScaleValue = 1.1f, targetTransparency = 0;
    /// The burst's height above the balloon's middle, in half balloons.
    float shiftY = 0;
    float burstDelay = 0;
    InGameSoundSource burstSound;

    /// An image with a label below it.
    Ref<Node> winRewardTemplate;
    Curve winXCurve, winYCurve;
    float shiftDistanceRewardX = 0, shiftDistanceRewardY = 0;
    float winMoveDuration = 0, nextRewardDelay = 0;
    TweenTransition downscaleOnHidingTransition;

    FIELDS(baloonTemplate, spawnRateY, endRateY, baloonMoveTransition, bounceTransition, stretchRate,
           baloonUpScaleTransition, transparencyTransition, upScaleValue, targetTransparency, shiftY, burstDelay,
           burstSound, winRewardTemplate, winXCurve, winYCurve, shiftDistanceRewardX, shiftDistanceRewardY,
           winMoveDuration, nextRewardDelay, downscaleOnHidingTransition)

    /// The layer keeps the run, whose balloons can be tapped even after it has ended.
    void SetBehaviour(std::shared_ptr<TapEventBehaviour> newBehaviour);
    void Init(TapHandler tapHandler);
    /// Sends up a wave: one balloon for each step of the event's rewards.
    Task<> StartBaloons();

    /// For a flow that is about to hide the layer. The balloons fly on meanwhile.
    Task<> DownscaleAllBalloons();
    void UpscaleAllBalloons();

private:
    int NextLane(int previous) const;
    Ref<Node> SpawnBaloon(const Sprite& picture, float x);
    Task<> FlyBaloon(Ref<Node> baloon);
    Task<> StretchBaloon(Ref<Node> baloon, float duration);
    Task<> OnClickBaloon(Ref<Node> baloon, Ref<ParticleSystem> burstFX);
    Task<> ShowBurstParticle(Ref<Node> baloon, Ref<ParticleSystem> burstFX);
    Task<> ShowReward(Vec2 baloonPos, std::vector<TapReward> step);
    Task<> ShowRewardType(int count, Vec2 baloonPos, TapRewardType rewardSettings);

    std::shared_ptr<TapEventBehaviour> behaviour;
    TapEventSettings widgetSettings;
    TapHandler onClick;
    Vec2 defaultBalloonSize{0};
    std::vector<Vec2> startPositions;
    float endY = 0;
};

}  // namespace Scripts
