#pragma once

#include "core/records/reward.h"

namespace Scripts {

struct EventRewardTier {
    /// The token total, counted from the event's start, that completes the tier.
    int cap = 0;
    std::vector<RewardByLocation> rewards;
    FIELDS(cap, rewards)

    void SetLocation(int location) {
        for (auto& reward : rewards) reward.SetLocation(location);
    }

    void SetSuffix(const std::string& suffix) {
        for (auto& reward : rewards) reward.suffix = suffix;
    }
};

/// A reminder on the device, `offset` seconds after the event's end when `point` is "end", else after its start.
struct EventNotificationInfo {
    /// A key of NOTIFICATIONS_TEXTS_TEMPLATES, or else the text itself.
    std::string textTemplate;
    std::int64_t offset = 0;
    std::string point;

    void VisitFields(auto&& visit) {
        visit("template", textTemplate);
        visit("offset", offset);
        visit("point", point);
    }
};

/// How the server has tuned one timed event.
struct GameEventParams {
    /// The symbol that the event puts on the reels.
    std::string TOKEN;
    std::vector<EventRewardTier> TIERS;
    /// Paid during reward mania on top of the tier with the same index.
    std::vector<EventRewardTier> BONUS_TIERS;
    /// Tokens for one, two and three token symbols in a spin.
    std::vector<int> TOKENS_BALANCE;
    std::vector<EventNotificationInfo> NOTIFICATIONS;
    FIELDS(TOKEN, TIERS, BONUS_TIERS, TOKENS_BALANCE, NOTIFICATIONS)
};

}  // namespace Scripts
