#pragma once

#include "ui/controls/counter.h"
#include "ui/widgets/widget.h"

namespace Scripts {

/// The player's coins. It shows what it is told to, so that a win can be counted when its coins arrive.
class CoinsCounter_Widget : public Widget {
public:
    Ref<Counter> counter;
    Ref<Button> addCoinsButton;
    /// Where flying coins land.
    Ref<Node> coinSymbol;
    FIELDS(counter, addCoinsButton, coinSymbol)

    void OnAwake() override;

    void SetInventoryCoins(std::int64_t amount) { counter->SetCounter(amount); }
    void SetAnimatedCoins(std::int64_t amountTo, float delay = 0) { counter->RunCounter(amountTo, delay); }
    void AddCoinsAnimated(std::int64_t countToAdd, float delay = 0) { counter->AddCounter(countToAdd, delay); }

    /// Sets the build badges to the number of buildings whose next level costs no more than `amount`.
    void UpdateNotifications(std::int64_t amount);
};

}  // namespace Scripts
