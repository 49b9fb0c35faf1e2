#pragma once

#include "core/prelude.h"
#include "engine/graphics/sprite.h"
#include "engine/particles/particle_system.h"

namespace Scripts {

struct BaloonData {
    Sprite baloonSprite;
    FIELDS(baloonSprite)
};

/// How one kind of reward looks when it leaves a balloon.
struct TapRewardType {
    std::string type;
    Sprite sprite;
    Color rewardTextColor{1, 1, 1, 1};
    FIELDS(type, sprite, rewardTextColor)
};

struct TapEventSettings {
    /// Used in turn; at least one.
    std::vector<BaloonData> baloonData;
    Ref<ParticleSystem> burstFX;
    std::vector<TapRewardType> tapRewards;
    /// The lanes across the screen; from four up, no balloon rises beside the one before it.
    int startPointsNum = 4;
    float spawnDelay = 0;
    /// The shortest and the longest flight, in seconds.
    float minSpeed = 0;
    float maxSpeed = 0;
    FIELDS(baloonData, burstFX, tapRewards, startPointsNum, spawnDelay, minSpeed, maxSpeed)
};

}  // namespace Scripts
