/*
 * Computes where each particle is, and how it looks, from its age alone and draws it as a quad
 * facing the screen. The flight is worked out in the emitter's space, taken to the world and then
 * bent along the path. Nothing is stored between frames, so drawing leaves the particles
 * unchanged.
 */
#include <boost/container/small_vector.hpp>
#include <numbers>

#include "engine/graphics/painter.h"
#include "engine/particles/particle_system.h"

namespace engine {
namespace {

// A tumbling sprite seen edge on would flicker out of sight.
constexpr float kThinnestTumble = 0.15f;

/// How far something flies in `time` under constant acceleration, with drag in proportion to its speed.
Vec3 Displacement(Vec3 velocity, Vec3 gravity, float drag, float time) {
    // The general formula divides by `drag`, so near zero the plain parabola replaces it.
    if (drag < 1e-3f) return velocity * time + gravity * (time * time / 2);
    const Vec3 terminal = gravity / drag;
    // The excess over the terminal velocity decays exponentially. With velocity 10, drag 2 and no
    // gravity, the distance after one second is 10 * (1 - e^-2) / 2, about 4.3, and it never
    // exceeds 5.
    return terminal * time + (velocity - terminal) * (-std::expm1(-drag * time) / drag);
}

Vec3 AlongBezier(Vec3 start, const std::vector<Ref<Node>>& controls, float t) {
    boost::container::small_vector<Vec3, 6> points{start};
    for (const auto& control : controls) {
        if (control) points.push_back(control->Position());
    }
    // Each pass blends neighbours and drops the last point until one is left. From 0 with controls
    // 10 and 30 at t = 0.5, the points become 5 and 20, then 12.5. Without controls the start is
    // returned as it is.
    for (; points.size() > 1; points.pop_back()) {
        for (std::size_t i = 0; i + 1 < points.size(); ++i) points[i] = Mix(points[i], points[i + 1], t);
    }
    return points.front();
}

}  // namespace

const Mat4& ParticleSystem::EmitterSpace(const Particle& particle) const {
    return space == ParticleSpace::Local ? node->WorldMatrix() : particle.emitterAtBirth;
}

Vec3 ParticleSystem::WorldPosition(const Particle& particle, float age) const {
    const Vec3 flown =
        EmitterSpace(particle) * Vec4(particle.origin + Displacement(particle.velocity, gravity, drag, age), 1);
    return AlongBezier(flown, path, Clamp01(pathOverLife.Evaluate(age / particle.lifetime)));
}

Color ParticleSystem::ColorAt(const Particle& particle, float life) const {
    Color shown = color * particle.color;
    if (alphaOverLife) shown.a *= alphaOverLife->Evaluate(life);
    if (colorOverLife.empty()) return shown;
    const std::size_t last = colorOverLife.size() - 1;
    const float place = Clamp01(life) * static_cast<float>(last);
    const auto stop = static_cast<std::size_t>(place);
    // With three colors and life 0.75, `place` is 1.5: halfway between the second and the third.
    // At life 1 `stop` is already the last index, hence the `min`.
    return shown * Mix(colorOverLife[stop], colorOverLife[std::min(stop + 1, last)], place - std::floor(place));
}

void ParticleSystem::Draw(Painter& painter) const {
    if (particles.empty()) return;
    painter.SetSpace(Mat4(1));
    const Vec3 right = painter.ScreenRight();
    const Vec3 up = painter.ScreenUp();
    for (const Particle& particle : particles) {
        const auto age = static_cast<float>(now - particle.birth);
        const float life = age / particle.lifetime;
        const Vec3 center = WorldPosition(particle, age);

        float turn = glm::radians(particle.angle + particle.spin * age);
        if (alignToMotion) {
            // The direction comes from the position slightly earlier, so it includes gravity, drag
            // and the path. A sprite's up side points along the motion: flying up gives no turn,
            // flying right gives -90 degrees.
            const Vec3 motion = center - WorldPosition(particle, age - 0.01f);
            turn += std::atan2(-glm::dot(motion, right), glm::dot(motion, up));
        }

        const Vec2 picture = particle.sprite ? particle.sprite.Size() : Vec2(1);
        // A 200 by 100 sprite of size 64 gets half extents of 32 and 16 at stretch 1.
        Vec2 half = Vec2(1, stretch * picture.y / picture.x) * particle.size / 2.0f;
        // Only the emitter's x axis is measured, so uneven scaling does not distort the sprite.
        half *= glm::length(Vec3(EmitterSpace(particle)[0])) * (sizeOverLife ? sizeOverLife->Evaluate(life) : 1);
        half.x *= std::max(std::abs(std::cos(2 * std::numbers::pi_v<float> * particle.tumble * age)), kThinnestTumble);

        const float cosine = std::cos(turn), sine = std::sin(turn);
        painter.DrawQuad(particle.sprite, center, (right * cosine + up * sine) * half.x,
                         (up * cosine - right * sine) * half.y, {ColorAt(particle, life), additive, saturation});
    }
}

}  // namespace engine
