#pragma once

#include "ui/motion/tween_transition.h"

namespace Scripts {

/// A part of the interface that slides between two places. A new move replaces the one under way.
struct TweenWithTarget {
    Ref<Node> transform;
    Vec2 hidePosition{0}, shownPosition{0};
    /// The places are fractions of the size that Show and Hide are given.
    bool relativeMove = false;
    TweenTransition show, hide;
    FIELDS(transform, hidePosition, shownPosition, relativeMove, show, hide)

    Tween current;

    Tween Show(Vec2 size = Vec2(1)) { return Move(show, shownPosition, size); }
    Tween Hide(Vec2 size = Vec2(1)) { return Move(hide, hidePosition, size); }

private:
    Tween Move(const TweenTransition& transition, Vec2 place, Vec2 size) {
        current.Kill();
        return current = transition.Slide(transform, relativeMove ? place * size : place);
    }
};

}  // namespace Scripts
