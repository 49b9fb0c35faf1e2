#pragma once

#include "core/prelude.h"
#include "engine/particles/particle_system.h"

namespace Scripts {

/// Stops the particle system on its node after one cycle, even if that loops.
class ConfettiUI : public Component {
protected:
    void Start() override { particle = node->Get<ParticleSystem>(); }
    void Update() override;

private:
    Ref<ParticleSystem> particle;
    float secondsPlayed = 0;
};

/// A coin effect that is switched on and off.
class CoinsParticlesUI : public Component {
public:
    Ref<ParticleSystem> coinsParticles;
    FIELDS(coinsParticles)

    void Show() { node->SetActive(true); }
    void Hide() { node->SetActive(false); }
};

}  // namespace Scripts
