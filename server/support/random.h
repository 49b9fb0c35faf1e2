#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <utility>
#include <vector>

namespace server {

/// The game's draws. The standard distributions differ between libraries, so a seed would not mean one game.
class Random {
public:
    explicit Random(std::uint64_t seed) : engine(seed) {}

    /// In [0, bound).
    std::size_t Below(std::size_t bound) { return engine() % bound; }
    /// Both ends included.
    std::int64_t Between(std::int64_t low, std::int64_t high) { return low + std::int64_t(Below(high - low + 1)); }
    bool Chance(int percent) { return Between(0, 99) < percent; }

    template <class T>
    const T& Pick(const std::vector<T>& items) {
        return items[Below(items.size())];
    }

    template <class T>
    void Shuffle(std::vector<T>& items) {
        for (auto left = items.size(); left > 1; --left) std::swap(items[left - 1], items[Below(left)]);
    }

private:
    std::mt19937_64 engine;
};

}  // namespace server
