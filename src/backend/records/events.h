#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/records/tool_bar_data.h"
#include "engine/data/fields.h"

namespace Scripts {

/// One run of a timed event. Times are Unix seconds on the server's clock.
struct GameEvent : IToolBarData {
    /// Also the key of the event's entry in GAME_EVENTS_PARAMS.
    std::string id;
    std::string name;
    std::string type;
    std::string status;
    std::int64_t startDateTs = 0;
    std::int64_t endDateTs = 0;
    /// "left" or "right".
    std::string uiBadgeSide;
    std::string uiTheme;
    /// The reward-mania window; -1 without one.
    std::int64_t bonusStartTimestamp = -1;
    std::int64_t bonusEndTimestamp = -1;
    FIELDS(id, name, type, status, startDateTs, endDateTs, uiBadgeSide, uiTheme, bonusStartTimestamp, bonusEndTimestamp)

    /// Shared by all runs of one event, and the name of its behaviour.
    std::string GetIdentifier() const override { return type + "_" + uiTheme; }
};

struct TokenGameEvent : GameEvent {
    /// Over all tiers.
    int tokensCount = 0;
    /// The last completed tier; -1 for none.
    int currentTier = 0;
    /// The location whose reward amounts apply.
    int currentTierLocation = 0;
    FIELDS_AFTER(GameEvent, tokensCount, currentTier, currentTierLocation)
};

struct TapReward {
    std::string type;
    int count = 0;
    FIELDS(type, count)
};

struct TapGameEvent : GameEvent {
    /// Counts the waves of balloons.
    int progressVersion = 0;
    /// The last collected step of `rewards`.
    int progressIndex = 0;
    /// One step per balloon.
    std::vector<std::vector<TapReward>> rewards;
    int balloonsCount = 0;
    FIELDS_AFTER(GameEvent, progressVersion, progressIndex, rewards, balloonsCount)
};

/// What RequestManager::RefreshGameEventInfo asks about.
struct RefreshEventParameters {
    std::string id;
    /// The balloons tapped. A token event leaves it out.
    std::optional<int> count;
};

}  // namespace Scripts
