/*
 * Writes coin amounts to a label, at once or as a count that moves a little each frame. Starting a
 * count restarts the cancellation source, which ends the one before it, and the target is
 * remembered until the count finishes or is cancelled.
 */
#include "ui/controls/counter.h"

#include "core/async/awaiters.h"
#include "core/format/int_extension.h"
#include "core/state/inventory.h"

namespace Scripts {

REGISTER_CLASS(Counter);

void Counter::OnEnable() { SetCounterInner(Inventory::Instance().Coins); }

void Counter::SetCounter(std::int64_t amount) {
    CancelCounter();
    SetCounterInner(amount);
}

void Counter::RunCounter(std::int64_t amountTo, float delay) {
    runningTo = amountTo;
    AnimateCounter(amountTo, counterDuration, delay, runCounterTask.Restart());
}

void Counter::AddCounter(std::int64_t countToAdd, float delay) {
    // With a count to 150 under way, adding 20 aims for 170, whatever number is on display at that
    // moment.
    RunCounter(runningTo.value_or(prevAmount) + countToAdd, delay);
}

void Counter::SetCounterInner(std::int64_t amount) {
    prevAmount = amount;
    text->SetText(IntExtension::GetCoinsFormated(amount));
}

void Counter::CancelCounter() {
    runCounterTask.Cancel();
    runningTo.reset();
}

Task<> Counter::AnimateCounter(std::int64_t amountTo, float holdDuration, float delay, CancellationToken token) {
    co_await Awaiters::DelaySeconds(delay, token);
    const auto from = static_cast<double>(prevAmount);
    const double duration = holdDuration > 0 ? holdDuration * 0.8 : 1;
    // A hold of 0 starts at 1, so the loop is skipped and the target appears right after the
    // delay.
    for (double t = holdDuration == 0 ? 1 : 0; t < 1;) {
        t = std::min(t + Time::Delta() / duration, 1.0);
        const auto amount = std::llrint(std::lerp(from, static_cast<double>(amountTo), t));
        // Differences of one are not drawn on the way, so a count from 5 to 6 changes only in the
        // call after the loop.
        if (std::abs(amount - prevAmount) > 1) SetCounterInner(amount);
        co_await NextFrame(token);
    }
    SetCounterInner(amountTo);
    runningTo.reset();
}

}  // namespace Scripts
