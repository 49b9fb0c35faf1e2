#pragma once

#include <cstdint>

#include "engine/tasks/task.h"

namespace Scripts {

/// Gives the player coins that the server has paid already, and shows the balance. `coinRefreshes` is what the
/// inventory's count was when the request went out: a balance loaded since, or one still being fetched, may or may not
/// hold the payment, so then the server is asked instead.
engine::Task<> CreditCoins(std::int64_t amount, int coinRefreshes);

/// Puts the inventory's coins on the counter, without counting up.
void ShowCoinBalance();

}  // namespace Scripts
