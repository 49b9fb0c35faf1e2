#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

#include "core/records/players.h"
#include "core/records/reward.h"

namespace Scripts {

/// What the player can do about one friend's gift.
BOOST_DEFINE_ENUM_CLASS(GiftState, Collect, GiftBack, Send, CantSend)

struct FriendGiftsStatus : PublicInventory {
    GiftState giftState = GiftState::Collect;
    int giftSize = 0;
    FIELDS_AFTER(PublicInventory, giftState, giftSize)
};

struct GiftsFriendInfo {
    std::vector<FriendGiftsStatus> friends;
    int dailyCollectedCount = 0;
    FIELDS(friends, dailyCollectedCount)
};

struct CollectedGiftsResult {
    int collectedCount = 0;
    int dailyCollectedCount = 0;
    int giftsLimit = 0;
    /// "REACHED_LIMIT" or "SPINS_ARE_FULL"; absent when nothing limited the collection.
    std::optional<std::string> giftsLimitReason;
    FIELDS(collectedCount, dailyCollectedCount, giftsLimit, giftsLimitReason)
};

struct SentGiftsResult {
    int sentCount = 0;
    FIELDS(sentCount)
};

/// The bonus for bragging about an attack or a raid.
struct ForShareGifts {
    struct Gifts {
        std::string type;
        std::int64_t count = 0;
        FIELDS(type, count)
    };

    std::vector<Gifts> gifts;
    FIELDS(gifts)
};

/// The daily reward of a player who is connected to Facebook.
struct DailyGifts {
    std::int64_t nextGiftTs = 0;
    std::vector<Reward> gifts;
    FIELDS(nextGiftTs, gifts)
};

}  // namespace Scripts
