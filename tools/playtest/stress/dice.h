#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <vector>

#include "engine/graphics/screen.h"

namespace playtest {

/// The player's whims. They are kept apart from the game's generator, which starts afresh with every launch.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : generator(seed) {}

    /// From 0 up to, but not including, `count`.
    int Below(std::size_t count) { return static_cast<int>(generator() % count); }
    double Between(double from, double to) { return std::uniform_real_distribution(from, to)(generator); }
    bool Chance(double probability) { return Between(0, 1) < probability; }
    engine::Vec2 Point() { return engine::Screen::Size() * engine::Vec2{Between(0, 1), Between(0, 1)}; }

    template <class Items>
    const auto& Pick(const Items& items) {
        return items[Below(std::size(items))];
    }

    /// An index, each as likely as its weight.
    int Weigh(const std::vector<double>& weights) {
        return std::discrete_distribution(weights.begin(), weights.end())(generator);
    }

private:
    std::mt19937_64 generator;
};

}  // namespace playtest
