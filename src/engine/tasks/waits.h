#pragma once

#include "engine/tasks/cancellation.h"
#include "engine/tasks/combine.h"

namespace engine {

// These waits are polled once a frame, after Update, and only while somebody holds their task. A flow that is
// cancelled drops the task it awaits, so a condition may safely capture `this` and the flow's locals.

Task<> NextFrame(const CancellationToken& token = {});
Task<> WaitFrames(int count, const CancellationToken& token = {});

/// Game time, which stands still at time scale 0. No wait at all for a delay of 0.
Task<> Delay(float seconds, const CancellationToken& token = {});
Task<> DelayRealtime(float seconds, const CancellationToken& token = {});

/// Tests at once, then every frame. A condition that throws fails the task.
Task<> WaitUntil(std::function<bool()> condition, const CancellationToken& token = {});

/// Resumes after this frame has been drawn.
Task<> EndOfFrame();

/// Calls `action` after a delay, unless the owner is destroyed first: `After({this}, 0.5f, [this] { Blink(); })`.
Task<> After(Owner owner, float seconds, std::function<void()> action);

namespace detail {
void PollWaits();
void ResumeEndOfFrame();
}  // namespace detail

}  // namespace engine
