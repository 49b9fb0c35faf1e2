/*
 * Counts down to an end time on the clock instead of adding up frame times, so skipped frames do
 * not make it late. Being enabled is what marks a timer as running.
 */
#include "core/timing/mb_timer.h"

namespace Scripts {

REGISTER_CLASS(MBTimer);

Ref<MBTimer> MBTimer::CreateNew(std::string name) { return Node::Create(std::move(name))->Add<MBTimer>(); }

void MBTimer::Discard(Ref<MBTimer>& timer) {
    if (const auto discarded = std::exchange(timer, nullptr)) {
        // OnDestroy may report the end of an enabled timer, so it is disabled first.
        discarded->StopTimer();
        Destroy(discarded->node);
    }
}

void MBTimer::Launch(std::int64_t seconds) {
    SetEnabled(true);
    endTime = Time::LocalNow() + static_cast<double>(seconds);
    lastDuration = {};
    Update();
}

TimeSpan MBTimer::Duration() const { return TimeSpan(std::max(endTime - Time::LocalNow(), 0.0)); }

void MBTimer::ForceEndTimer() {
    // Stops before the event, so that a handler may launch the timer again.
    StopTimer();
    OnEndTimer();
}

void MBTimer::Update() {
    if (IsTimeUp()) return ForceEndTimer();
    const auto remaining = Duration();
    if (std::exchange(lastDuration, remaining) != remaining) OnTickTimer(remaining);
}

void MBTimer::OnDestroy() {
    if (IsEnabled() && !IsTimeUp()) OnEndTimer();
}

}  // namespace Scripts
