#pragma once

#include "analytics/notifications/reminder.h"

namespace Scripts {

/// Tells of the come-back gifts on each of the next three days.
class RewardForReturnNotification : public Reminder {
public:
    RewardForReturnNotification() : Reminder(LocalNotificationType::RewardForReturn) {}

    /// In seconds.
    int firstDay = 90000;
    int secondDay = 176400;
    int thirdDay = 262800;
    std::array<std::string, 3> pushTitle = {"Zandor", "Zandor", "Zandor"};
    /// {0} and {1} are: coins on the first day, spins and coins on the second, coins and spins on the third.
    std::array<std::string, 3> pushMessage;
    FIELDS(firstDay, secondDay, thirdDay, pushTitle, pushMessage)

    /// Overrides the delay of day 1, 2 or 3; with 0 or less it returns to its default.
    void SetDayTimeValue(int day, int seconds);

protected:
    void Start() override { timeToPush = DefaultDelays(); }
    void Schedule() override;

private:
    std::array<int, 3> DefaultDelays() const { return {firstDay, secondDay, thirdDay}; }

    std::array<int, 3> timeToPush{};
};

}  // namespace Scripts
