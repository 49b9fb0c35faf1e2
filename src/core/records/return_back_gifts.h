#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/fields.h"

namespace Scripts {

/// What waits for a player who comes back after some days away.
struct ReturnBackGifts {
    struct Gifts {
        /// "coin" or "spin".
        std::string type;
        std::int64_t count = 0;
        FIELDS(type, count)
    };

    std::vector<Gifts> gifts;
    int day = 0;
    FIELDS(gifts, day)
};

/// The come-back amounts of one location, by day of absence.
struct ReturnBackGiftsData {
    std::vector<std::int64_t> coins;
    std::vector<int> spins;
    FIELDS(coins, spins)
};

}  // namespace Scripts
