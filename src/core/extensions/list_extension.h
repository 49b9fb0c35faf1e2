#pragma once

#include "core/prelude.h"

namespace Scripts::ListExtension {

/// Throws for an empty list.
template <class T>
T GetRandom(const std::vector<T>& list) {
    return Random::Pick(list);
}

using Random::Shuffle;

}  // namespace Scripts::ListExtension
