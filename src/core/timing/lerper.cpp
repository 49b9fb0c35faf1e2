/*
 * Steps a fraction from 0 to 1 in a coroutine and sets the number that lies there between start
 * and target. The mode is shared by pointer, so SetUpdate reaches a coroutine that is already
 * running.
 */
#include "core/timing/lerper.h"

namespace Scripts {
namespace {

constexpr float kFixedStep = 0.02f;

Task<> StepFromZeroToOne(Owner, std::shared_ptr<UpdateModes> mode, float duration, std::function<void(float)> onStep,
                         CancellationToken token) {
    // Steps are due at fixed times, so that they keep their rate at any frame rate.
    double stepEnd = Time::Now();
    for (float t = 0; t < 1;) {
        const float step = *mode == UpdateModes::Frame ? Time::Delta() : kFixedStep;
        if (*mode == UpdateModes::Fixed) {
            // Counted from the last due time, not from now, so a late step shortens the next wait.
            stepEnd += step;
            co_await Delay(static_cast<float>(stepEnd - Time::Now()), token);
        } else {
            co_await (*mode == UpdateModes::Frame ? NextFrame(token) : DelayRealtime(step, token));
            // Keeps the due time current, so that a switch to Fixed starts without a backlog of
            // steps.
            stepEnd = Time::Now();
        }
        // With a duration of 0.1, a fixed step adds 0.2. The cap makes the last step land on the
        // target.
        t = duration > 0 ? std::min(t + step / duration, 1.0f) : 1;
        onStep(t);
    }
}

}  // namespace

Lerper::Lerper(const Ref<Object>& owner, const std::function<float()>& getter, std::function<void(float)> setter,
               float duration, float target) {
    const auto onStep = [start = getter(), target, setter = std::move(setter)](float t) {
        setter(std::lerp(start, target, t));
    };
    StepFromZeroToOne({owner}, mode, duration, onStep, current.Token());
}

Lerper& Lerper::SetUpdate(UpdateModes newMode) {
    *mode = newMode;
    return *this;
}

}  // namespace Scripts
