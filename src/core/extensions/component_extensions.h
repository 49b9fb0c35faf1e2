/*
 * Shorthands that start a delayed callback, a conditional callback or a value's change towards a
 * target for an owner, and return the handle.
 */
#pragma once

#include "core/async/waiter.h"
#include "core/timing/lerper.h"

namespace Scripts::ComponentExtensions {

inline Waiter Wait(const Ref<Object>& owner, float delay, std::function<void()> onComplete) {
    return {owner, delay, std::move(onComplete)};
}

inline Waiter WaitFor(const Ref<Object>& owner, std::function<bool()> canContinue, std::function<void()> onComplete) {
    return {owner, std::move(canContinue), std::move(onComplete)};
}

inline Lerper Lerp(const Ref<Object>& owner, const std::function<float()>& getter, std::function<void(float)> setter,
                   float targetValue, float duration) {
    // The duration goes before the target here, the reverse of this function's parameters; both
    // are floats, so a swap would compile unnoticed.
    return {owner, getter, std::move(setter), duration, targetValue};
}

}  // namespace Scripts::ComponentExtensions
