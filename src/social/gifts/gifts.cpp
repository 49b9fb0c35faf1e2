/*
 * Passes gift requests on to the server and keeps the last fetched friend list and daily count by
 * type, from which the badge number is counted. Collecting and sending leave that copy as it was,
 * so the list has to be fetched again before the counts reflect them.
 */
#include "social/gifts/gifts.h"

#include "backend/request_manager.h"
#include "core/logging/logger.h"
#include "ui/hud/menu_widget.h"

namespace Scripts {

Task<GiftsFriendInfo> Gifts::GetGiftFriendsList(GiftType type) {
    const auto info = co_await RequestManager::Instance().GetGiftFriendsList(type);
    (*DailyCollected)[type] = info.dailyCollectedCount;
    (*GiftsList)[type] = info.friends;
    co_return info;
}

Task<CollectedGiftsResult> Gifts::CollectGiftFromAllFriends(GiftType type) {
    return RequestManager::Instance().CollectGiftFromAllFriends(type);
}

Task<> Gifts::SendGiftToAllFriends(GiftType type) { return RequestManager::Instance().SendGiftToAllFriends(type); }

// The span looks into the stored vector, so the next fetch of the same type invalidates it.
std::span<const FriendGiftsStatus> Gifts::FriendsOf(GiftType type) {
    const auto found = GiftsList->find(type);
    if (found == GiftsList->end()) return {};
    return found->second;
}

int Gifts::GetNotificationsCount(GiftType type) {
    return static_cast<int>(std::ranges::count(FriendsOf(type), GiftState::Collect, &FriendGiftsStatus::giftState));
}

void Gifts::UpdateNotificationsNumber() {
    Logger::Log(fmt::format("gifts menu notifications count: {}", giftsCount()));
    (*Menu_Widget::SetNotification)(giftsCount(), MenuItemType::Gifts);
}

}  // namespace Scripts
