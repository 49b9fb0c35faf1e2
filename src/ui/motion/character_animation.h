#pragma once

#include "core/prelude.h"
#include "engine/animation/animator.h"
#include "ui/screens/ui_screen.h"

namespace Scripts {

/// Keeps the character on its node alive: it idles, winks now and then, and waves at a player who comes to the village.
class CharacterAnimation : public Component {
public:
    /// Clips of the node's animator. The last two are optional.
    std::string idle;
    std::string wave;
    std::string wink;
    /// The least and the most seconds between winks.
    Vec2 blinkInterval{2, 4};
    FIELDS(idle, wave, wink, blinkInterval)

    void Wave();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { idleStart.Cancel(); }
    void Update() override;

private:
    /// Two frames after each enabling; the count starts again at the next one.
    Task<> StartIdle(CancellationToken token);
    void OnScreenSwitch(UIScreen from, UIScreen to);
    float DrawWinkInterval() const { return Random::Range(blinkInterval.x, blinkInterval.y); }

    Ref<Animator> skeletonAnimation;
    float winkTimer = 0;
    CancellationSource idleStart;
};

}  // namespace Scripts
