#pragma once

#include "core/prelude.h"

namespace Scripts {

/// A callback after a delay or once a condition holds. Dropping the handle leaves it pending; it ends with its owner.
class Waiter {
public:
    Waiter() = default;
    Waiter(const Ref<Object>& owner, float delay, std::function<void()> onComplete);
    /// Calls back at once when the condition holds already.
    Waiter(const Ref<Object>& owner, std::function<bool()> canContinue, std::function<void()> onComplete);

    void Kill() const { current.Cancel(); }

private:
    CancellationSource current;
};

}  // namespace Scripts
