#pragma once

#include "core/prelude.h"

namespace Scripts {

/// On a flying shield: tells the shield win of its arrival, and goes back to the pool.
class ShieldParticleUI : public Component {
protected:
    void Awake() override;

private:
    void OnParticleSystemStopped();
};

/// On a win effect: lets the player leave the slot machine as soon as the last particle has gone.
class EnergyParticlesUI : public Component {
protected:
    void Awake() override;
};

}  // namespace Scripts
