/*
 * Reads the small value types of particle assets and draws random numbers from ranges.
 */
#include "engine/particles/particle_settings.h"

#include "engine/base/random.h"
#include "engine/data/reflection.h"

namespace engine {

// Equal ends return the value itself, without using up a random number.
float RandomRange::Draw() const { return least == most ? least : Random::Range(least, most); }

void RandomRange::Read(const Value& value, const Reader&) {
    Vec2 ends(0);
    ReadValue(value, ends);
    *this = {ends.x, ends.y};
}

void ParticleBurst::Read(const Value& value, const Reader&) {
    if (value.Items().size() != 2) value.Fail("expected [time, count]");
    ReadValue(value.Items()[0], time);
    ReadValue(value.Items()[1], count);
}

}  // namespace engine
