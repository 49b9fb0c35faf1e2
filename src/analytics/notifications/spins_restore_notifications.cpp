/*
 * Works out from the cap, the present spins and the last refill when the spins will be full and
 * when they will reach half, and sends a reminder for each. A full player gets neither, and one at
 * half or above gets only the first.
 */
#include "analytics/notifications/spins_restore_notifications.h"

#include "core/logging/logger.h"
#include "core/state/game_params.h"
#include "core/state/inventory.h"

namespace Scripts {

REGISTER_CLASS(SpinsRestoreNotifications);

namespace {

struct RefillWait {
    int refills;
    std::int64_t seconds;
};

// Needs at least 1 missing spin, as 0 would still count as one refill. Both callers' values are
// checked before they get here.
RefillWait WaitForSpins(int missing) {
    const auto& params = GameParams::Instance();
    if (params.COUNT_TO_ADD_SPIN <= 0) throw std::out_of_range("COUNT_TO_ADD_SPIN must be above 0");
    // Rounds up: 7 missing spins at 5 per refill are (7 - 1) / 5 + 1 = 2 refills.
    const int refills = (missing - 1) / params.COUNT_TO_ADD_SPIN + 1;
    const auto sinceLastRefill = Inventory::GetCurrentTime() - Inventory::Instance().LastSpinTickTs.Value();
    // The time already waited counts towards the first refill: 2 refills of 600 seconds, 100
    // seconds after the last one, leave 1100. The product is taken in 64 bits so that it cannot
    // overflow an int.
    return {refills, std::int64_t{refills} * params.TIME_TO_ADD_SPIN - sinceLastRefill};
}

}  // namespace

void SpinsRestoreNotifications::Schedule() {
    const int cap = Inventory::Instance().spinsCap;
    const int spins = Inventory::Instance().Spins.Value();
    if (spins >= cap) return;

    const auto full = WaitForSpins(cap - spins);
    Send(notifyHeader, fullSpinsNotify, full.seconds);
    Logger::Log(fmt::format("Steps to restore all spins: {}. Time to restore all: {}", full.refills, full.seconds));

    // The half is rounded down, so a cap of 25 aims at 12.
    const int missingToHalf = cap / 2 - spins;
    Logger::Log(fmt::format("spinsToRestoreHalfRemains = {}", missingToHalf));
    if (missingToHalf <= 0) return;

    const auto half = WaitForSpins(missingToHalf);
    Send(notifyHeader, halfSpinsNotify, half.seconds);
    Logger::Log(fmt::format("Steps to restore half spins: {}. Time to restore half: {}", half.refills, half.seconds));
}

}  // namespace Scripts
