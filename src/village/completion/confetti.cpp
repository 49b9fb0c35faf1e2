/*
 * Keeps a pool of confetti pieces and lets two endless loops, one for each half of the pool, set
 * them off in turn. SpawnConfetti fills the pool, deals out new places and restarts the loops;
 * HideConfetti switches the pieces off and raises the flag that the loops read.
 */
#include "village/completion/confetti.h"

#include "core/async/awaiters.h"
#include "engine/graphics/screen.h"
#include "engine/particles/particle_system.h"

namespace Scripts {

REGISTER_CLASS(Confetti);

void Confetti::SpawnConfetti() {
    // Only missing pieces are created, so a later show reuses the pool.
    for (int i = static_cast<int>(confetties.size()); i < confettiesNumber; ++i) {
        confetties.push_back(Instantiate(confettiTemplates.at(i % confettiTemplates.size()), spawnParent));
        confetties.back()->SetActive(false);
    }
    for (int i = 0; i < confettiesNumber; ++i) confetties[i]->SetLocalPosition(Vec3(DrawPlace(i), 0));
    // Places are dealt band by band, so without the shuffle each half would keep to its own side
    // of the bands.
    Random::Shuffle(confetties);

    // A loop of an earlier show may still be in its delay. It has to go before the flag is
    // cleared, or it would run on beside the new ones.
    CancelTasks();
    isStopConfetti = false;
    // With fewer than two pieces, half would be 0 and the remainder in ShowFirstHalf undefined.
    if (confetties.size() < 2) return;
    ShowFirstHalf();
    ShowSecondHalf();
}

void Confetti::HideConfetti() {
    isStopConfetti = true;
    for (const auto& piece : confetties) piece->SetActive(false);
}

Vec2 Confetti::DrawPlace(int piece) const {
    // On a 1000 by 2000 screen, with outer indents of 0.05 and inner ones of 0.3 and 0.5, outer is
    // (450, 900) and inner (300, 500). The left band then spans x from -450 to -300.
    const Vec2 outer = Screen::Size() * (0.5f - Vec2(indentOutX, indentOutY));
    const Vec2 inner = Screen::Size() * Vec2(indentInX, indentInY / 2);
    const std::array bands{Rect::Between(-outer, {-inner.x, outer.y}), Rect::Between(-outer, {outer.x, -inner.y}),
                           Rect::Between({inner.x, -outer.y}, outer), Rect::Between({-outer.x, inner.y}, outer)};
    const int perBand = confettiesNumber / 4;
    // The last band takes the remainder: 10 pieces give 2, 2, 2 and 4. With fewer than 4, perBand
    // is 0, but the comparison fails first and nothing is divided by it.
    const Rect& band = piece < 3 * perBand ? bands[piece / perBand] : bands.back();
    return band.min + band.size * Vec2{Random::Value(), Random::Value()};
}

Task<> Confetti::ShowFirstHalf() {
    const std::size_t half = confetties.size() / 2;
    for (std::size_t turn = 0; !isStopConfetti; ++turn) {
        Burst(turn % half);
        co_await Awaiters::DelayMiliseconds(confettiDelay);
    }
}

Task<> Confetti::ShowSecondHalf() {
    const std::size_t half = confetties.size() / 2;
    for (std::size_t turn = 0; !isStopConfetti; ++turn) {
        // Waits before its first burst, unlike the other loop, so the two don't open together.
        co_await Awaiters::DelayMiliseconds(confettiDelay_2);
        Burst(half + turn % (confetties.size() - half));
    }
}

void Confetti::Burst(std::size_t piece) const {
    confetties[piece]->SetActive(true);
    if (const auto particles = confetties[piece]->Get<ParticleSystem>(); !particles->IsPlaying()) particles->Play();
}

}  // namespace Scripts
