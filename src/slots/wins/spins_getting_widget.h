#pragma once

#include "ui/audio/sound_source.h"
#include "ui/widgets/widget.h"

namespace engine {
class Image;
}

namespace Scripts {

/// A win of spins: a pot rises over the darkened machine, and lightning carries its contents to the counter.
class SpinsGetting_Widget : public Widget {
public:
    Ref<Image> background;
    float backgroundFadeDuration = 0.25f;
    Ref<Node> potTemplate;
    Ref<Node> lightningTemplate;
    float lightningDelay = 0.5f;
    float lightingUIDelay = 1;
    float disappairDelay = 1;
    InGameSoundSource spinsAppearSound;
    InGameSoundSource spinsLightSound;
    FIELDS(background, backgroundFadeDuration, potTemplate, lightningTemplate, lightningDelay, lightingUIDelay,
           disappairDelay, spinsAppearSound, spinsLightSound)

    Task<> Process();
    void OnShow() override;

protected:
    void Start() override;

private:
    /// Each lasts as long as its guard.
    Guard Place(const Ref<Node>& source);
    Guard Lift(const Ref<Node>& part);

    float bg_alpha = 0;
};

}  // namespace Scripts
