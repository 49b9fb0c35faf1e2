#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/base/math.h"

/// The game's one seeded generator.
namespace engine::Random {

void Seed(std::uint64_t seed);

/// From 0 up to, but not including, 1.
float Value();
float Range(float from, float to);

/// From `from` up to, but not including, `to`; `from` when that range is empty.
int Range(int from, int to);

Vec2 InsideUnitCircle();

/// The container must not be empty.
template <class Items>
const auto& Pick(const Items& items) {
    return items.at(Range(0, static_cast<int>(std::size(items))));
}

template <class Items>
void Shuffle(Items& items) {
    for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
}

}  // namespace engine::Random
