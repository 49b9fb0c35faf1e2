/*
 * Holds the fetched news and counts what is newer than the last watched timestamp for the side
 * menu.
 */
#include "combat/news/news.h"

#include "backend/request_manager.h"
#include "core/state/inventory.h"
#include "ui/hud/menu_widget.h"

namespace Scripts {

Task<> News::GetNews() {
    auto fetched = co_await RequestManager::Instance().GetNews();
    // A failed fetch leaves the earlier list in place.
    if (fetched) *NewsList = std::move(*fetched);
}

int News::GetNewNewsNumber() {
    const int watched = Inventory::GetLastWatchedNotification();
    // An item exactly at the mark counts as seen: with a mark of 100, timestamps 90, 100 and 101
    // give 1.
    return static_cast<int>(
        std::ranges::count_if(*NewsList, [&](const auto& item) { return item.timestamp > watched; }));
}

void News::UpdateNotificationsNumber() { (*Menu_Widget::SetNotification)(GetNewNewsNumber(), MenuItemType::News); }

void News::SetNotificationsAsWatched() {
    if (NewsList->empty()) return;
    Inventory::SetLastWatchedNotification(NewsList->front().timestamp);
    UpdateNotificationsNumber();
}

}  // namespace Scripts
