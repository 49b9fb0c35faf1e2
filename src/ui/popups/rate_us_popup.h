#pragma once

#include "core/order/task_to_run.h"
#include "core/prelude.h"

namespace Scripts {

/// Asks, in the system's own dialogs, whether the player enjoys the game, and then for a rating or for feedback.
/// The queue does not wait for the answers.
class RateUsPopup : public ITaskToRun {
public:
    static constexpr std::string_view IsShownRateUsKey = "IsShownRateUs";

    /// True once the player has gone to rate the game.
    static bool IsShown();

    Task<> TaskToRun() override;
    TypeOrder Order() const override { return TypeOrder::rateUs; }

private:
    static void ShowEnjoyDialog();
    static void ShowFeedbackDialog();
    static void ShowRateUsDialog();
};

}  // namespace Scripts
