/*
 * Runs a callback after a delay or a condition, in a coroutine tied to the owner and a wait tied
 * to the handle's cancellation token.
 */
#include "core/async/waiter.h"

#include "core/async/awaiters.h"

namespace Scripts {
namespace {

Task<> CallAfter(Owner, Task<> wait, std::function<void()> onComplete) {
    co_await wait;
    // An empty callback is allowed; the wait then ends without effect.
    if (onComplete) onComplete();
}

}  // namespace

Waiter::Waiter(const Ref<Object>& owner, float delay, std::function<void()> onComplete) {
    CallAfter({owner}, Awaiters::DelaySeconds(delay, current.Token()), std::move(onComplete));
}

Waiter::Waiter(const Ref<Object>& owner, std::function<bool()> canContinue, std::function<void()> onComplete) {
    CallAfter({owner}, Awaiters::WaitUntil(std::move(canContinue), current.Token()), std::move(onComplete));
}

}  // namespace Scripts
