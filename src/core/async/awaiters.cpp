/*
 * Turns the game's waits into engine tasks; seconds are converted to milliseconds first, so both
 * delays follow the same rules for zero and negative values.
 */
#include "core/async/awaiters.h"

namespace Scripts::Awaiters {

Task<> DelayMiliseconds(int milliseconds, const CancellationToken& token) {
    // Nothing completes this task, so only the token can end the wait.
    if (milliseconds == -1) return token.Watch(Completion<>().AsTask());
    if (milliseconds < 0) throw std::out_of_range(fmt::format("Cannot wait for {} ms", milliseconds));
    return DelayRealtime(static_cast<float>(milliseconds) / 1000, token);
}

Task<> DelaySeconds(float seconds, const CancellationToken& token) {
    const float milliseconds = std::ceil(seconds * 1000.0f);
    // The negated comparison also rejects NaN, and the limit keeps the cast to int in range.
    if (!(std::abs(milliseconds) < 0x1p31f)) throw std::out_of_range(fmt::format("Cannot wait for {} s", seconds));
    return DelayMiliseconds(static_cast<int>(milliseconds), token);
}

Task<> WaitUntil(std::function<bool()> condition, const CancellationToken& token) {
    return condition ? engine::WaitUntil(std::move(condition), token) : Task<>();
}

}  // namespace Scripts::Awaiters
