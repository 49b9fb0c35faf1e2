/*
 * Holds scheduled notifications in a map and shows each when its time comes. The public methods
 * change the map under the mutex, and one timer thread runs FireWhenDue, which sleeps until the
 * earliest entry is due. The show function is therefore called on that thread, not on the
 * caller's.
 */
#include "platform/desktop/desktop_notifications.h"

#include <algorithm>

#include <fmt/format.h>
#include <libnotify/notify.h>

#include "platform/desktop/glib_text.h"
#include "platform/desktop/warning.h"

namespace platform {

void ShowDesktopNotification(const LocalNotification& notification) {
    if (!notify_is_initted() && !notify_init("Zandor")) return;
    // The desktop reads the text as markup, and some texts come from the server.
    const auto text = TakeText(g_markup_escape_text(notification.text.c_str(), -1));
    NotifyNotification* bubble =
        notify_notification_new(notification.title.c_str(), text.c_str(), "applications-games");
    GError* failure = nullptr;
    if (!notify_notification_show(bubble, &failure) && failure) {
        Warn(fmt::format("Cannot show a notification: {}", failure->message));
    }
    g_clear_error(&failure);
    g_object_unref(bubble);
}

DesktopNotifications::DesktopNotifications(Show show)
    : show(std::move(show)), timer([this](const std::stop_token& stop) { FireWhenDue(stop); }) {}

int DesktopNotifications::Schedule(const LocalNotification& notification) {
    const std::scoped_lock lock(mutex);
    pending[++lastId] = notification;
    scheduled.notify_one();
    return lastId;
}

void DesktopNotifications::Cancel(int id) {
    const std::scoped_lock lock(mutex);
    pending.erase(id);
}

void DesktopNotifications::CancelAll() {
    const std::scoped_lock lock(mutex);
    pending.clear();
}

void DesktopNotifications::FireWhenDue(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // On a stop request the wait still returns true if something is pending, hence the second
    // check.
    while (scheduled.wait(lock, stop, [this] { return !pending.empty(); }) && !stop.stop_requested()) {
        const auto next =
            std::ranges::min_element(pending, {}, [](const auto& entry) { return entry.second.fireTime; });
        if (const auto fireTime = next->second.fireTime; fireTime > std::chrono::system_clock::now()) {
            // A new id ends the sleep early, since the newcomer may be due sooner. Cancelling does
            // not: the thread wakes at the old time and looks at the map again.
            scheduled.wait_until(lock, stop, fireTime, [this, seen = lastId] { return lastId != seen; });
            continue;
        }
        // Taken out while locked, so the entry stays valid during show, but a Cancel from here on
        // comes too late.
        const auto due = pending.extract(next);
        // Schedule and Cancel need not wait while the notification is being shown.
        lock.unlock();
        show(due.mapped());
        lock.lock();
    }
}

}  // namespace platform
