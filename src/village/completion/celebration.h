#pragma once

#include "core/prelude.h"
#include "engine/canvas/image.h"
#include "ui/audio/sound_handle.h"
#include "ui/motion/tween_transition.h"
#include "ui/widgets/ui_widget.h"

namespace Scripts {

class Confetti;

/// What the result screen and the last village's popup share: a darkened village, a panel that scales in, salutes and
/// confetti, and some of the HUD kept out of the way until its node is disabled.
class Celebration : public Component {
public:
    Ref<Image> shadowBG;
    Ref<Node> resultContent;
    Ref<Confetti> confetti;
    /// From 0 to 255.
    int shadowBGTransparency = 60;
    TweenTransition shadowBGShowTransition;
    TweenTransition shadowBGHideTransition;
    /// The salutes fade in over its duration too.
    TweenTransition contentTransition;
    float fadeDownConfettiSound = 1;
    /// These make way once the panel is in, and so does the shop button.
    std::vector<UIWidget> hiddenWidgets;
    FIELDS(shadowBG, resultContent, confetti, shadowBGTransparency, shadowBGShowTransition, shadowBGHideTransition,
           contentTransition, fadeDownConfettiSound, hiddenWidgets)

    /// Fades the background in, with the panel still out of sight.
    void Darken();
    /// Scales the panel in, then clears the HUD and starts the salutes and the confetti.
    Task<> Begin();
    void StopSalutes();
    Task<> End();

protected:
    void OnDisable() override;

private:
    Tween ScalePanel(float scale) const;

    bool isOver = false;
    SoundHandle saluteS;
    std::vector<Ref<Node>> objectToHideOnSwitch;
};

}  // namespace Scripts
