#pragma once

#include "core/prelude.h"

/// The waits of the game's flows. Delays run in real time, whatever the time scale.
namespace Scripts::Awaiters {

/// 0 does not yield, -1 never ends, and any other negative delay throws.
Task<> DelayMiliseconds(int milliseconds, const CancellationToken& token = {});

/// Rounds up to whole milliseconds.
Task<> DelaySeconds(float seconds, const CancellationToken& token = {});
inline Task<> WaitForSeconds(float seconds, const CancellationToken& token = {}) {
    return DelaySeconds(seconds, token);
}

/// Tests at once, then every frame. No condition means no wait.
Task<> WaitUntil(std::function<bool()> condition, const CancellationToken& token = {});

/// Resumes in the next frame.
inline Task<> Yield(const CancellationToken& token = {}) { return NextFrame(token); }

}  // namespace Scripts::Awaiters
