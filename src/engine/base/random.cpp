/*
 * Draws every value from one generator that lasts for a run of the game, so results depend on the
 * seed and on the order of calls.
 */
#include "engine/base/random.h"

#include <numbers>
#include <random>

#include "engine/base/per_run.h"

namespace engine::Random {

namespace {
PerRun<std::mt19937_64> generator;
}

void Seed(std::uint64_t seed) { generator->seed(seed); }

// The shift keeps 24 bits, which a float holds exactly, so the largest result is (2^24 - 1) / 2^24
// and never rounds up to 1.
float Value() { return static_cast<float>((*generator)() >> 40) / static_cast<float>(1 << 24); }

float Range(float from, float to) { return Mix(from, to, Value()); }

// The distribution includes its upper bound, hence `to - 1`.
int Range(int from, int to) { return to > from ? std::uniform_int_distribution(from, to - 1)(*generator) : from; }

Vec2 InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * std::numbers::pi_v<float>);
    // The square root spreads points evenly over the area; without it they would crowd around the
    // centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

}  // namespace engine::Random
