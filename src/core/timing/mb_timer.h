#pragma once

#include "core/format/time_span.h"
#include "core/prelude.h"

namespace Scripts {

/// A countdown on the device's local clock, on a node of its own.
class MBTimer : public Component {
public:
    /// Launch it in the same frame: a timer that was never launched ends at its first update.
    static Ref<MBTimer> CreateNew(std::string name);
    /// Destroys the timer, if there is one, without reporting its end, and empties the reference.
    static void Discard(Ref<MBTimer>& timer);

    /// At most once per launch: when the time is up, on ForceEndTimer, or when a running timer is destroyed.
    Event<> OnEndTimer;
    /// The remaining time, whenever it has changed.
    Event<TimeSpan> OnTickTimer;

    /// Starts or restarts the countdown and reports at once.
    void Launch(std::int64_t seconds);
    /// The remaining time, never negative.
    TimeSpan Duration() const;
    /// Stops without a word.
    void StopTimer() { SetEnabled(false); }
    void ForceEndTimer();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    bool IsTimeUp() const { return endTime < Time::LocalNow(); }

    double endTime = 0;
    TimeSpan lastDuration{};
};

}  // namespace Scripts
