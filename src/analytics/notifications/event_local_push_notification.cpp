/*
 * Schedules reminders for timed events when the game is paused and withdraws them when it resumes.
 * Each event is matched by id with its tuning, whose entries give the text, the reference point
 * and the offset of each reminder.
 */
#include "analytics/notifications/event_local_push_notification.h"

#include "backend/records/events.h"
#include "core/logging/logger.h"
#include "core/state/game_params.h"
#include "core/state/inventory.h"
#include "slots/events/game_event_settings.h"

namespace Scripts {

REGISTER_CLASS(EventLocalPushNotification);

void EventLocalPushNotification::OnApplicationPause(bool isPaused) {
    Logger::Log(fmt::format("Try EventLocalPushNotification {} {}", !HasFinishedFirstTutorial(),
                            GameEventSettings::Events->empty()));
    if (!isPaused) return CancelAll();
    // Nothing is scheduled before the first tutorial is finished, although resuming cancels in
    // either case.
    if (HasFinishedFirstTutorial()) Schedule();
}

void EventLocalPushNotification::RefreshNotifications(bool isDebug) {
    constexpr std::int64_t kDebugDelay = 60;
    const auto& tuning = GameParams::Instance().GAME_EVENTS_PARAMS;
    for (const auto& event : *GameEventSettings::Events) {
        const auto entry = tuning.find(event->id);
        if (entry == tuning.end()) {
            Logger::Log("No data for event with id " + event->id);
            continue;
        }
        for (const auto& info : entry->second.NOTIFICATIONS) {
            const auto text = TextOf(info);
            // Any point other than "end" counts from the start of the event.
            const auto anchor = info.point == "end" ? event->endDateTs : event->startDateTs;
            // With a start at 1000, an offset of -300 and the time at 600, the reminder is due in
            // 100 seconds.
            const auto delay = isDebug ? kDebugDelay : anchor + info.offset - Inventory::GetCurrentTime();
            // Drops reminders whose moment is now or past; the debug delay of 60 always gets
            // through.
            if (delay >= 1) Send(header, text, delay);
        }
    }
}

std::string EventLocalPushNotification::TextOf(const EventNotificationInfo& info) {
    if (info.textTemplate.empty()) Logger::Log("EventLocalPushNotification no notification text");
    const auto& texts = GameParams::Instance().NOTIFICATIONS_TEXTS_TEMPLATES;
    const auto text = texts.find(info.textTemplate);
    // A key without a template is shown as the text itself, so `textTemplate` may also hold
    // literal wording.
    return text == texts.end() ? info.textTemplate : text->second;
}

}  // namespace Scripts
