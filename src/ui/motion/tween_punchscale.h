#pragma once

#include "ui/motion/tween_transition.h"

namespace Scripts {

/// Swells its node and lets it settle, each time it is enabled.
class TweenPunchscale : public Component {
public:
    Vec3 value{1.2f};
    TweenTransition up;
    TweenTransition down;
    FIELDS(value, up, down)

protected:
    void OnEnable() override { Punch(); }

private:
    Task<> Punch();
};

}  // namespace Scripts
