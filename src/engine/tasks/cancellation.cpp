/*
 * Connects tokens to their source through a shared completion whose cancellation ends what is
 * watched.
 */
#include "engine/tasks/cancellation.h"

#include <utility>

#include "engine/tasks/combine.h"

namespace engine {

Task<> CancellationToken::Watch(const Task<>& task) const { return signal ? WhenAny({*signal, task}) : task; }

CancellationToken CancellationSource::Token() const {
    CancellationToken token;
    token.signal = signal.AsTask();
    return token;
}

CancellationToken CancellationSource::Restart() {
    // The new signal is in place before the old one resumes its waiters, so `Token()` called
    // during their unwinding gives a live token.
    std::exchange(signal, {}).Cancel();
    return Token();
}

}  // namespace engine
