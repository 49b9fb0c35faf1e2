#pragma once

#include <optional>

#include "slots/wins/effect_stage.h"
#include "ui/audio/sound_source.h"
#include "ui/motion/tween_transition.h"
#include "ui/widgets/widget.h"

namespace engine {
class Image;
}

namespace Scripts {

/// A win of shields: they fly to the toolbar, where those that find no room break and turn into spins.
class ShieldWin_Widget : public Widget {
public:
    Ref<Image> background;
    /// The background's alpha, from 0 to 255.
    int BGTransparency = 180;
    TweenTransition showTransition, hideTransition;
    float showBlackoutDuration = 1;
    /// It must outlast the last shield.
    float showSequenceDuration = 2;

    Ref<Node> shieldOne, shieldMulti, shieldOverFlow;
    LayerMask shieldParticleLayer;
    float shieldParticleDistance = 10;
    /// The most shields that follow the first.
    std::int64_t maxShieldsMultiNum = 5;
    float multiFirstDelay = 0.5f, multiDelay = 0.5f;
    InGameSoundSource shieldAppearSound, shieldFlySound, shieldAddSound, shieldBreakSound;
    FIELDS(background, BGTransparency, showTransition, hideTransition, showBlackoutDuration, showSequenceDuration,
           shieldOne, shieldMulti, shieldOverFlow, shieldParticleLayer, shieldParticleDistance, maxShieldsMultiNum,
           multiFirstDelay, multiDelay, shieldAppearSound, shieldFlySound, shieldAddSound, shieldBreakSound)

    Task<> Process(std::int64_t lastWin);
    /// A shield has reached the toolbar.
    void OnShieldFXFinished();

    void OnShow() override;
    void OnHide() override;

protected:
    void Start() override;

private:
    Task<> ShowSequence(std::int64_t shieldsWin);
    void Launch(const Ref<Node>& shield);
    Task<> HideBackgroundDelayed();
    void ShowShieldOverflow();
    Task<> ShowOverflowSpins();
    Task<> UpdateSpins(Task<> label);
    Vec3 ShieldRowPosition() const;

    std::optional<EffectStage> addCam;
    std::optional<Task<>> animatedSpinsTask;
};

}  // namespace Scripts
