/*
 * Runs emission and the lifetime of particles. Each update splits the frame at cycle ends, spawns
 * what bursts and rate yield in each piece, advances the system's clock and removes expired
 * particles. Births are dated to their exact moment within the frame, so the spacing of particles
 * does not depend on the frame rate.
 */
#include "engine/particles/particle_system.h"

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/data/reflection.h"

namespace engine {
namespace {

// A rate of n over a whole cycle must give n particles, however the frame times add up.
constexpr float kOwedTolerance = 1e-3f;

Vec2 Heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

}  // namespace

REGISTER_CLASS(ParticleSystem);

void ParticleSystem::Play() {
    for (const auto& system : node->GetAllInChildren<ParticleSystem>()) system->Restart();
}

void ParticleSystem::Stop() {
    for (const auto& system : node->GetAllInChildren<ParticleSystem>()) system->isEmitting = false;
}

void ParticleSystem::Clear() {
    for (const auto& system : node->GetAllInChildren<ParticleSystem>()) system->particles.clear();
}

void ParticleSystem::Restart() {
    isPlaying = isEmitting = true;
    // Starting below zero lets the delay run off on the same clock as the cycle. Particles still
    // alive from an earlier play are kept.
    cycleTime = -delay;
    owed = kOwedTolerance;
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    isPlaying = isEmitting = false;
    particles.clear();
}

void ParticleSystem::Update() {
    if (!isPlaying) return;
    // Must come before `now` advances, since births are reckoned from the start of the frame.
    Emit(Time::Delta());
    now += Time::Delta();
    std::erase_if(particles, [this](const Particle& particle) { return now - particle.birth >= particle.lifetime; });

    const auto isBusy = [](const Ref<ParticleSystem>& system) { return system->IsEnabled() && system->HasWorkLeft(); };
    if (HasWorkLeft() || std::ranges::any_of(node->GetAllInChildren<ParticleSystem>(), isBusy)) return;
    // Cleared before the event is raised, so a listener may call `Play` again.
    isPlaying = false;
    onStopped();
}

void ParticleSystem::Emit(float seconds) {
    // The lower limit keeps a looping system with no duration from spinning without progress.
    const float cycle = std::max(duration, 0.01f);
    for (float done = 0; isEmitting && done < seconds;) {
        const float left = cycle - cycleTime;
        // With a cycle of 1, cycle time 0.9 and a frame of 0.3, a loop emits from 0.9 to 1 and
        // then from 0 to 0.2.
        const bool endsCycle = seconds - done >= left;
        const float until = endsCycle ? cycle : cycleTime + (seconds - done);
        const float from = std::max(cycleTime, 0.0f);
        // A delay ending in mid-frame shifts the births: from cycle time -0.1, emission begins at
        // `now` + 0.1.
        if (until > from) EmitBetween(from, until, now + done + (from - cycleTime));
        done = endsCycle ? done + left : seconds;
        cycleTime = endsCycle ? 0 : until;
        isEmitting = loop || !endsCycle;
    }
}

void ParticleSystem::EmitBetween(float from, float to, double timeOfFrom) {
    for (const auto& [time, count] : bursts) {
        // The end is excluded, so a burst on the border of two frames fires once, and one timed at
        // the cycle's end or later does not fire.
        if (time < from || time >= to) continue;
        for (int i = 0; i < count; ++i) Spawn(timeOfFrom + (time - from));
    }
    // The remainder is carried over and stays below 1, so a rate of zero never enters the loop or
    // divides.
    for (owed += std::max(rate, 0.0f) * (to - from); owed >= 1; owed -= 1) {
        // Dates each particle to when it was earned. At rate 10, an interval of 0.25 starting with
        // nothing owed gives births at 0.1 and 0.2, and 0.5 is carried over.
        Spawn(timeOfFrom + std::max(to - from - (owed - 1) / rate, 0.0f));
    }
}

void ParticleSystem::Spawn(double birth) {
    // Particles beyond the limit are dropped, not postponed; the rate's debt is paid all the same.
    if (ParticleCount() >= maxParticles) return;
    const Vec2 origin = DrawOrigin();
    // The exact middle has no outward direction and cannot be normalized, so a random heading is
    // drawn there.
    const bool fliesOutward = !direction && origin != Vec2(0);
    const Vec2 heading =
        fliesOutward ? glm::normalize(origin) : Heading(direction.value_or(RandomRange(0, 360)).Draw());
    particles.push_back({
        .birth = birth,
        .lifetime = lifetime.Draw(),
        .size = size.Draw(),
        .angle = angle.Draw(),
        .spin = spin.Draw(),
        .tumble = tumble.Draw(),
        .origin = Vec3(origin, 0),
        .velocity = Vec3(heading * speed.Draw(), 0) + velocity,
        .emitterAtBirth = node->WorldMatrix(),
        .color = colors.empty() ? Color() : Random::Pick(colors),
        .sprite = sprites.empty() ? Sprite() : Random::Pick(sprites),
    });
}

Vec2 ParticleSystem::DrawOrigin() const {
    if (shape == EmitterShape::Box) return Vec2{Random::Value() - 0.5f, Random::Value() - 0.5f} * area;
    // The unit circle has radius 1, so halving makes `area` the full width and height of the
    // ellipse.
    return (shape == EmitterShape::Ring ? Heading(Random::Range(0.0f, 360.0f)) : Random::InsideUnitCircle()) * area /
           2.0f;
}

}  // namespace engine
