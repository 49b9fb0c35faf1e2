#pragma once

#include "core/prelude.h"
#include "engine/particles/particle_system.h"

namespace Scripts {

/// Drives the size, rate and place of particle systems from one smoothed value.
class ParticleCurveController : public Component {
public:
    struct Dependence {
        Ref<ParticleSystem> target;
        Curve curve;
        float mul = 1;
        FIELDS(target, curve, mul)

        float At(float input) const { return curve.Evaluate(input) * mul; }
    };

    struct PositionDependence : Dependence {
        float startPos = 0;
        FIELDS_AFTER(Dependence, startPos)
    };

    /// The input, which the owner writes.
    float value = 0;
    /// How quickly the effect follows the input; at 0 it does so at once.
    float softness = 1;
    std::vector<Dependence> StartSize;
    std::vector<Dependence> RateOverTime;
    std::vector<PositionDependence> PositionX;
    std::vector<PositionDependence> PositionY;
    FIELDS(value, softness, StartSize, RateOverTime, PositionX, PositionY)

protected:
    void Update() override;

private:
    void MoveAlong(int axis, const PositionDependence& dependence) const;

    float smoothedValue = 0;
};

}  // namespace Scripts
