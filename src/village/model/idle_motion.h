#pragma once

#include "core/prelude.h"

namespace Scripts {

/// Keeps a piece of scenery turning, rocking or drifting about the place it was given.
class IdleMotion : public Component {
public:
    /// Degrees a second, counter-clockwise.
    float spin = 0;
    /// The furthest it drifts, in pixels, and rocks, in degrees.
    Vec2 sway{0};
    float rock = 0;
    /// Seconds there and back, and the share of them that has passed at the start.
    float period = 3.2f;
    float phase = 0;
    FIELDS(spin, sway, rock, period, phase)

protected:
    void Start() override;
    void Update() override;

private:
    Vec2 home{0};
    float age = 0;
};

}  // namespace Scripts
