/*
 * Announces three come-back gifts, whose amounts depend on the player's location and whose delays
 * come from timeToPush. Start fills those delays with the defaults, and SetDayTimeValue may then
 * replace them one by one.
 */
#include "analytics/notifications/reward_for_return_notification.h"

#include "core/format/int_extension.h"
#include "core/state/game_params.h"
#include "core/state/inventory.h"

namespace Scripts {

REGISTER_CLASS(RewardForReturnNotification);

void RewardForReturnNotification::SetDayTimeValue(int day, int seconds) {
    // Days count from 1 and the array from 0; other days are ignored.
    if (day >= 1 && day <= std::ssize(timeToPush))
        timeToPush[day - 1] = seconds > 0 ? seconds : DefaultDelays()[day - 1];
}

void RewardForReturnNotification::Schedule() {
    const auto& byLocation = GameParams::Instance().GIFTS_AFTER_RETURN_BACK;
    if (byLocation.empty()) throw std::out_of_range("GIFTS_AFTER_RETURN_BACK is empty");
    // Locations past the last row wrap around: with 5 rows, location 7 uses row 2. The check above
    // also keeps this from dividing by zero.
    const auto& gifts = byLocation[Inventory::Instance().Location.Value() % byLocation.size()];
    const auto coins = [&](int day) { return IntExtension::CutCountFormat(gifts.coins.at(day)); };
    const auto announce = [&](int day, const auto&... amounts) {
        Send(pushTitle[day], fmt::format(fmt::runtime(pushMessage[day]), amounts...), timeToPush[day]);
    };
    // The order of the amounts must match {0} and {1} in each day's message.
    announce(0, coins(0));
    announce(1, gifts.spins.at(1), coins(1));
    announce(2, coins(2), gifts.spins.at(2));
}

}  // namespace Scripts
