#pragma once

#include "engine/base/event.h"
#include "engine/canvas/graphic.h"
#include "engine/particles/particle_settings.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"

namespace engine {

/// Emits sprites that face the camera, on a canvas or in the world; docs/animation.md describes the fields, which may
/// all be changed while it plays. Lengths are in the node's own units. Deactivating it removes its particles.
///
/// A particle's place follows from its age, so nothing is simulated until somebody looks.
class ParticleSystem final : public Graphic {
public:
    bool playOnEnable = true;
    float delay = 0;
    /// Seconds of one cycle of emission.
    float duration = 1;
    bool loop = false;
    /// Particles per second.
    float rate = 0;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 300;

    ParticleSpace space = ParticleSpace::Local;
    EmitterShape shape = EmitterShape::Disc;
    Vec2 area{0};
    RandomRange lifetime = 1;
    RandomRange speed = 0;
    /// Degrees; without it, particles fly away from the area's middle.
    std::optional<RandomRange> direction;
    Vec3 velocity{0};
    Vec3 gravity{0};
    float drag = 0;
    /// The further control points of a Bézier curve that carries each particle to the last of them.
    std::vector<Ref<Node>> path;
    Curve pathOverLife;

    std::vector<Sprite> sprites;
    std::vector<Color> colors;
    /// The width; the height follows from the sprite's shape and `stretch`.
    RandomRange size = 64;
    float stretch = 1;
    RandomRange angle = 0;
    RandomRange spin = 0;
    RandomRange tumble = 0;
    bool alignToMotion = false;
    std::optional<Curve> sizeOverLife;
    std::optional<Curve> alphaOverLife;
    std::vector<Color> colorOverLife;

    FIELDS_AFTER(Graphic, playOnEnable, delay, duration, loop, rate, bursts, maxParticles, space, shape, area, lifetime,
                 speed, direction, velocity, gravity, drag, path, pathOverLife, sprites, colors, size, stretch, angle,
                 spin, tumble, alignToMotion, sizeOverLife, alphaOverLife, colorOverLife)

    /// Raised once per play, when emission is over and the last particle, here or in a system below, has gone.
    Event<> onStopped;

    /// Starts emitting from the beginning. Like Stop and Clear, it includes the systems below.
    void Play();
    /// Ends the emission; particles live out their lives.
    void Stop();
    /// Removes the particles.
    void Clear();

    /// From Play until onStopped.
    bool IsPlaying() const { return isPlaying; }
    bool IsEmitting() const { return isEmitting; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    void Draw(Painter& painter) const override;
    std::vector<Sprite> Sprites() const override { return sprites; }

private:
    struct Particle {
        double birth;
        float lifetime, size, angle, spin, tumble;
        Vec3 origin, velocity;
        Mat4 emitterAtBirth;
        Color color;
        Sprite sprite;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Restart();
    void Emit(float seconds);
    void EmitBetween(float from, float to, double timeOfFrom);
    void Spawn(double birth);
    Vec2 DrawOrigin() const;
    bool HasWorkLeft() const { return isEmitting || !particles.empty(); }

    const Mat4& EmitterSpace(const Particle& particle) const;
    Vec3 WorldPosition(const Particle& particle, float age) const;
    Color ColorAt(const Particle& particle, float life) const;

    std::vector<Particle> particles;
    /// The system's own time, which particles are born in.
    double now = 0;
    /// Negative during the delay.
    float cycleTime = 0;
    /// The fraction of a particle that the rate has earned so far.
    float owed = 0;
    bool isEmitting = false;
    bool isPlaying = false;
};

}  // namespace engine
