#pragma once

#include "backend/records/gifts.h"
#include "core/prelude.h"
#include "core/records/enums.h"

namespace Scripts {

/// What the server last said about the gifts between the player and their friends. It holds only the types that have
/// been fetched, and no state in it is ever changed locally.
struct Gifts {
    static inline PerRun<std::map<GiftType, std::vector<FriendGiftsStatus>>> GiftsList;
    static inline PerRun<std::map<GiftType, int>> DailyCollected;

    /// Replaces that type's entries.
    static Task<GiftsFriendInfo> GetGiftFriendsList(GiftType type);
    static Task<CollectedGiftsResult> CollectGiftFromAllFriends(GiftType type);
    static Task<> SendGiftToAllFriends(GiftType type);

    /// Empty for a type that has never been fetched.
    static std::span<const FriendGiftsStatus> FriendsOf(GiftType type);
    /// The gifts that wait to be collected.
    static int GetNotificationsCount(GiftType type);
    static int giftsCount() { return GetNotificationsCount(GiftType::Coins) + GetNotificationsCount(GiftType::Spins); }
    /// Puts `giftsCount` on the side menu's badge.
    static void UpdateNotificationsNumber();
};

}  // namespace Scripts
