#pragma once

#include "engine/base/enum.h"

namespace engine {

class Value;
struct Reader;

/// A number that every particle draws for itself. Assets write one number or `[least, most]`.
struct RandomRange {
    RandomRange(float value = 0) : least(value), most(value) {}
    RandomRange(float least, float most) : least(least), most(most) {}

    float Draw() const;
    void Read(const Value& value, const Reader& reader);

    float least, most;
};

/// Many particles at once, so long into each cycle. Assets write `[time, count]`.
struct ParticleBurst {
    float time = 0;
    int count = 0;

    void Read(const Value& value, const Reader& reader);
};

/// Where in the emitter's area particles are born: anywhere in its ellipse, on the ellipse's edge, or in its box.
BOOST_DEFINE_ENUM_CLASS(EmitterShape, Disc, Ring, Box)

/// Local particles move with their emitter; World particles stay behind, as a trail does.
BOOST_DEFINE_ENUM_CLASS(ParticleSpace, Local, World)

}  // namespace engine
