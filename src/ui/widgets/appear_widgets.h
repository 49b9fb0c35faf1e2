#pragma once

#include "ui/widgets/widget.h"

namespace Scripts {

/// Grows when shown, and shrinks away when hidden.
class ScaleAppear_Widget : public Widget {
public:
    TweenTransition appair;
    TweenTransition disappair;
    FIELDS(appair, disappair)

    void OnShow() override;
    void OnHide() override;

private:
    Tween tween;
};

/// Slides between a place on the screen and one off it. It stays active while hidden.
class LinearAppear_Widget : public Widget {
public:
    Vec2 normalPosition{0};
    Vec2 hidedPosition{-180, 0};
    TweenTransition show;
    TweenTransition hide;
    FIELDS(normalPosition, hidedPosition, show, hide)

    void OnShow() override;
    void OnHide() override;

private:
    Tween tween;
};

}  // namespace Scripts
