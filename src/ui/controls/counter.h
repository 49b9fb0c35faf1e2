#pragma once

#include "ui/toolkit.h"

namespace Scripts {

/// Shows an amount and counts it up or down. Whenever it is enabled it starts out with the player's coins.
class Counter : public Component {
public:
    /// A count takes four fifths of it.
    float counterDuration = 1;
    Ref<Label> text;
    FIELDS(counterDuration, text)

    /// The amount on display.
    std::int64_t prevAmount = 0;

    /// Each of these ends the count under way.
    void SetCounter(std::int64_t amount);
    void RunCounter(std::int64_t amountTo, float delay = 0);
    /// Adds to where the count under way would have ended.
    void AddCounter(std::int64_t countToAdd, float delay = 0);

protected:
    void OnEnable() override;

private:
    void SetCounterInner(std::int64_t amount);
    void CancelCounter();
    Task<> AnimateCounter(std::int64_t amountTo, float holdDuration, float delay, CancellationToken token);

    CancellationSource runCounterTask;
    std::optional<std::int64_t> runningTo;
};

}  // namespace Scripts
