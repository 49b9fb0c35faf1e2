/*
 * Sends the calls about friends, referrals, invites and gifts. Plain calls hand back the task from
 * Ask, while the others wait for the reply in order to store, unwrap or tidy it. Gift calls send
 * the type as text from GiftTypeToString, and both ways of collecting go through CollectGifts, so
 * their replies are tidied alike.
 */
#include "backend/hooks.h"
#include "backend/operations/request.h"
#include "backend/records/gifts.h"
#include "core/logging/logger.h"
#include "core/records/referrals.h"
#include "core/records/return_back_gifts.h"
#include "core/state/game_params.h"

namespace Scripts {

Task<std::vector<PublicInventory>> RequestManager::GetFriends() {
    return Ask<std::vector<PublicInventory>>("GetLeaderFriends", kQuery, {});
}

Task<std::vector<PublicInventory>> RequestManager::GetFriendsForTukslist() {
    // The document is composed for GetFriendsForTukslist, but Ask passes GetLeaderFriends to Send
    // as the name of the call.
    return Ask<std::vector<PublicInventory>>("GetFriendsForTukslist", kQuery, {}, "GetLeaderFriends");
}

Task<std::string> RequestManager::GenerateDeepLinkToken() {
    co_return (co_await Ask<DeepLinkToken>("GenerateDeepLinkToken", kMutation, {})).token;
}

Task<DeepLinkToken> RequestManager::ApplyDeepLinkToken(std::string deepLinksToken) {
    constexpr auto kCall = "ApplyDeepLinkToken";
    const Variables invite{{"deepLinksToken", deepLinksToken}};
    // A refused invite would be refused again, and must not keep the player from logging in.
    const auto reply = co_await Send(Compose(kCall, kMutation, invite), kCall, false, IsFinalRefusal);
    // The error is logged and not thrown. ReadPayLoad then skips the result, so the caller of a
    // refused invite gets a default DeepLinkToken.
    if (const auto error = reply.AnyError()) Logger::LogError(*error);
    co_return ReadPayLoad<DeepLinkToken>(reply).result;
}

Task<> RequestManager::RefreshReferralsInfo() {
    // The shared parameters are touched only after the reply is in, so a call that throws leaves
    // the old referrals in place.
    const auto referrals = co_await Ask<ReferralsInfo>("RefreshReferralsInfo", kMutation, {});
    GameParams::Instance().referralsInfo = referrals;
}

Task<std::vector<PublicUserInfo>> RequestManager::GetReferrals(int count) {
    return Ask<std::vector<PublicUserInfo>>("GetReferrals", kQuery, {{"count", count}});
}

// Gives the server's word for a gift type, such as "spin" for Spins. Any type but the two known
// ones is logged and goes out as "None"; nothing is thrown, so the request is still sent.
std::string RequestManager::GiftTypeToString(GiftType giftType) {
    if (giftType == GiftType::Spins) return "spin";
    if (giftType == GiftType::Coins) return "coin";
    Logger::LogError("Unknown type");
    return "None";
}

Task<> RequestManager::GetGifts() {
    const auto& load = BackendHooks::Get().LoadGiftFriends;
    try {
        // The two lists are awaited together. An exception from either ends in the log, so callers
        // of GetGifts are not told that a list failed to load.
        co_await WhenAll({load(GiftType::Spins), load(GiftType::Coins)});
    } catch (const std::exception& error) {
        Logger::LogError(error.what());
    }
}

Task<GiftsFriendInfo> RequestManager::GetGiftFriendsList(GiftType giftType) {
    return Ask<GiftsFriendInfo>("GetGiftFriendsListResult", kQuery, {{"type", GiftTypeToString(giftType)}});
}

Task<CollectedGiftsResult> RequestManager::CollectGiftFromFriend(std::string friendGlobalId, GiftType giftType) {
    return CollectGifts("CollectGiftFromFriend",
                        {{"type", GiftTypeToString(giftType)}, {"friendGlobalId", friendGlobalId}});
}

Task<CollectedGiftsResult> RequestManager::CollectGiftFromAllFriends(GiftType giftType) {
    return CollectGifts("CollectGiftFromAllFriends", {{"type", GiftTypeToString(giftType)}});
}

Task<CollectedGiftsResult> RequestManager::CollectGifts(std::string method, Variables parameters) {
    auto collected = co_await Ask<CollectedGiftsResult>(method, kMutation, parameters);
    // An empty reason becomes an absent one, so a reason that is present has text. An optional
    // that is already absent does not equal "" and is left alone.
    if (collected.giftsLimitReason == "") collected.giftsLimitReason.reset();
    co_return collected;
}

Task<SentGiftsResult> RequestManager::SendGiftToFriend(std::string friendGlobalId, GiftType giftType) {
    return Ask<SentGiftsResult>("SendGiftToFriend", kMutation,
                                {{"type", GiftTypeToString(giftType)}, {"friendGlobalId", friendGlobalId}});
}

Task<SentGiftsResult> RequestManager::SendGiftToAllFriends(GiftType giftType) {
    return Ask<SentGiftsResult>("SendGiftToAllFriends", kMutation, {{"type", GiftTypeToString(giftType)}});
}

Task<DailyGifts> RequestManager::CollectDailyGifts() { return Ask<DailyGifts>("CollectDailyGifts", kMutation, {}); }

Task<ReturnBackGifts> RequestManager::GetReturnBackGifts() {
    // Reading into an optional allows for a reply with no gifts waiting. The caller then gets a
    // default record and needs no check for absence.
    const auto waiting = co_await Ask<std::optional<ReturnBackGifts>>("GetReturnBackGifts", kQuery, {});
    co_return waiting.value_or(ReturnBackGifts{});
}

Task<ReturnBackGifts> RequestManager::CollectReturnBackGifts() {
    return Ask<ReturnBackGifts>("CollectReturnBackGifts", kMutation, {});
}

}  // namespace Scripts
