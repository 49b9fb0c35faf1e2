/*
 * Turns conditions, frame counts and delays into tasks by testing them in a shared list.
 * `WaitUntil` is the base of the frame and time waits: it tests once, queues what is not yet over,
 * and lets the token cut the wait short. `PollWaits` then retests the queue, and a fulfilled wait
 * resumes its flows inside that call. End-of-frame waits bypass the list and share one completion,
 * which is replaced whenever it fires.
 */
#include "engine/tasks/waits.h"

#include "engine/base/per_run.h"
#include "engine/base/time.h"

namespace engine {

namespace {
struct PolledWait {
    std::weak_ptr<detail::TaskState> task;
    std::function<bool()> condition;

    /// Whether the wait is over, one way or another.
    bool Poll() const {
        // Holding the task weakly lets an abandoned wait drop out before its condition, which may
        // refer to dead objects, is called.
        const auto state = task.lock();
        if (!state) return true;
        std::exception_ptr failure;
        try {
            if (!condition()) return false;
        } catch (...) {
            failure = std::current_exception();
        }
        state->Finish(failure);
        return true;
    }
};

PerRun<std::vector<PolledWait>> polledWaits;
PerRun<Completion<>> endOfFrame;

// Sums of frame times fall just short of a round delay, which would cost a whole frame.
constexpr double kDelayTolerance = 1e-5;
}  // namespace

Task<> WaitUntil(std::function<bool()> condition, const CancellationToken& token) {
    // The cancelled signal precedes the finished empty task in `WhenAny`, so the result is
    // cancelled and the condition is not tested.
    if (token.IsCancelled()) return token.Watch({});
    const auto state = std::make_shared<detail::TaskState>();
    PolledWait wait{state, std::move(condition)};
    if (!wait.Poll()) polledWaits->push_back(std::move(wait));
    return token.Watch(Task<>(state));
}

Task<> WaitFrames(int count, const CancellationToken& token) {
    // Asked for 1 frame at frame 10, the wait ends once the count reads 11; a count of 0 is over
    // at the first test.
    return WaitUntil([end = Time::FrameCount() + count] { return Time::FrameCount() >= end; }, token);
}

Task<> NextFrame(const CancellationToken& token) { return WaitFrames(1, token); }

Task<> Delay(float seconds, const CancellationToken& token) {
    return WaitUntil([end = Time::Now() + seconds - kDelayTolerance] { return Time::Now() >= end; }, token);
}

Task<> DelayRealtime(float seconds, const CancellationToken& token) {
    return WaitUntil([end = Time::RealNow() + seconds - kDelayTolerance] { return Time::RealNow() >= end; }, token);
}

Task<> EndOfFrame() { return endOfFrame->AsTask(); }

Task<> After(Owner, float seconds, std::function<void()> action) {
    co_await Delay(seconds);
    action();
}

void detail::PollWaits() {
    std::vector<PolledWait> pending;
    // Polling resumes flows that may add waits, so the loop runs over a detached list. Waits added
    // meanwhile are first retested in the next call.
    for (auto& wait : std::exchange(*polledWaits, {})) {
        if (!wait.Poll()) pending.push_back(std::move(wait));
    }
    // Older waits go back in front of the new ones, which preserves the order of polling.
    polledWaits->insert(polledWaits->begin(), std::move_iterator(pending.begin()), std::move_iterator(pending.end()));
}

// A fresh completion is installed first, so a flow that awaits the end of frame again gets the
// next one.
void detail::ResumeEndOfFrame() { std::exchange(*endOfFrame, {}).Complete(); }

}  // namespace engine
