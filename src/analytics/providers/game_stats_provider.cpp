/*
 * Translates a few of the game's events into the business and progression events of the statistics
 * service, and drops all other types. The service is initialised at game start. Parameters are
 * read by name from the event, and a missing one throws.
 */
#include "analytics/providers/game_stats_provider.h"

#include "analytics/providers/event_values.h"
#include "core/analytics/parameter_settings.h"
#include "platform/analytics/game_statistics.h"
#include "platform/services.h"

namespace Scripts {

REGISTER_CLASS(GameStatsProvider);

void GameStatsProvider::OnGameStart() { platform::Current().gameStatistics->Initialize(); }

void GameStatsProvider::SendEvent(EventType eventType, EventData& data) {
    using platform::ProgressionStatus;
    auto& service = *platform::Current().gameStatistics;
    // These two read only when called, so each type of event needs just the parameters that its
    // own case asks for.
    const auto text = [&](std::string_view key) { return TextOfParameter(data, key); };
    const auto status = [&] {
        // Any status other than "begin" counts as complete.
        return text("status") == "begin" ? ProgressionStatus::Start : ProgressionStatus::Complete;
    };

    switch (eventType) {
        case EventType::purchase:
            // The amount is in hundredths and must be rounded: 19.99 * 100 comes out just below
            // 1999 in binary, and a plain cast would make it 1998.
            return service.SendBusinessEvent({.currency = text("currency"),
                                              .amount = static_cast<int>(std::lround(CostOfPurchase(data) * 100)),
                                              .itemType = text("itemName"),
                                              .itemId = text("itemName"),
                                              .cartType = "PurchaseScreen"});
        case EventType::tutorial: return service.SendProgressionEvent(status(), "tutorial" + text("name"));
        // The level comes from the game's present state, not from the event's data.
        case EventType::farmCompleted:
            return service.SendProgressionEvent(ProgressionStatus::Complete,
                                                "farmCompleted" + ParameterSettings::GetLevel());
        // The name "shop" with the source "map" is sent as "actionshop_map".
        case EventType::action:
            return service.SendProgressionEvent(status(), "action" + text("name") + "_" + text("source"));
        default: return;
    }
}

}  // namespace Scripts
