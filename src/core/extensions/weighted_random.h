#pragma once

#include "core/prelude.h"

namespace Scripts {

class IWeightable {
public:
    virtual ~IWeightable() = default;
    virtual int Weight() const = 0;
};

namespace WeightedRandom {

/// Picks among items with a Weight(), or pointers to such; a default item when there are none. The first item gets one
/// chance more than its weight and the last one fewer, so use weights in the tens.
template <class T>
T RandomItem(const std::vector<T>& options) {
    const auto weightOf = [](const T& option) {
        if constexpr (requires { option.Weight(); }) {
            return option.Weight();
        } else {
            return option->Weight();
        }
    };
    int total = 0;
    for (const auto& option : options) total += weightOf(option);

    int draw = Random::Range(0, total);
    for (const auto& option : options) {
        draw -= weightOf(option);
        if (draw <= 0) return option;
    }
    return {};
}

}  // namespace WeightedRandom
}  // namespace Scripts
