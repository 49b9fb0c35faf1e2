#pragma once

#include "ui/toolkit.h"

namespace Scripts {

/// Pops a tooltip up when the button on its node is clicked. A press anywhere, or time, takes it away again.
class TooltipButton : public Component {
public:
    Ref<Node> tooltip;
    TweenTransition appear;
    TweenTransition disappear;
    bool isShown = false;
    float autohideTimer = 4;
    FIELDS(tooltip, appear, disappear, isShown, autohideTimer)

    void Hide();

protected:
    void Start() override;
    void Update() override;

private:
    Task<> OnClick();

    CancellationSource autohideRoutine;
    std::optional<double> dismissedAt;
    /// A very quick tap is pressed and clicked within one frame.
    std::int64_t shownInFrame = -1;
};

}  // namespace Scripts
