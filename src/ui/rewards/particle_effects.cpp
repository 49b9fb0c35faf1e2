/*
 * Adds up the time a particle system has been emitting and stops it at its duration; an idle
 * system resets the count.
 */
#include "ui/rewards/particle_effects.h"

namespace Scripts {

REGISTER_CLASS(ConfettiUI);
REGISTER_CLASS(CoinsParticlesUI);

void ConfettiUI::Update() {
    if (!particle->IsEmitting()) {
        secondsPlayed = 0;
    } else if (secondsPlayed < particle->duration) {
        secondsPlayed += Time::Delta();
    } else {
        particle->Stop();
    }
}

}  // namespace Scripts
