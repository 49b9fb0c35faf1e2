/*
 * Sends the raid, attack, revenge and news calls and turns their replies into records.
 * GetZandorForAttack leaves a flag that GetZandorForRevengePopup sends with its own request, so
 * the order of these two matters. Raid replaces a target that the server no longer offers and asks
 * once more. GetRevengeUsers puts a random village, kept between calls, ahead of the server's
 * list.
 */
#include "backend/operations/request.h"
#include "backend/records/combat.h"
#include "backend/records/gifts.h"
#include "backend/records/news.h"
#include "core/logging/logger.h"
#include "core/state/inventory.h"

namespace Scripts {

Task<Zandor> RequestManager::GetZandor() { return Ask<Zandor>("NextZandorForRaid", kMutation, {}); }

Task<ZandorForAttack> RequestManager::GetZandorForAttack() {
    const auto target = co_await Ask<ZandorForAttack>("NextZandorForAttack", kMutation, {{"noFriends", false}});
    // After a friend was the target, the revenge popup's next request sends noFriends as true.
    isLastAttackZandorWasFriend = target.isFriend;
    co_return target;
}

Task<ZandorForAttack> RequestManager::GetZandorForRevengePopup() {
    return Ask<ZandorForAttack>("NextZandorForAttack", kMutation, {{"noFriends", isLastAttackZandorWasFriend}});
}

Task<PayLoad<AttackPayload>> RequestManager::Attack(std::string targetGlobalId, int buildingIndex,
                                                    std::vector<int> clientBuildingsLevels) {
    const Variables strike{{"targetGlobalId", targetGlobalId},
                           {"buildingIndex", buildingIndex},
                           {"clientBuildingsLevels", clientBuildingsLevels}};
    // Errors are expected and come back inside the PayLoad, whose result is not read in that case,
    // so the caller must check AnyError first.
    return Request<AttackPayload>("DoAttack", kMutation, strike, true);
}

Task<RaidPayload> RequestManager::Raid() {
    // Just these two errors are let through by Send for the fallback below to handle.
    const auto isTargetGone = [](const std::string& error) {
        return error == "ZANDOR_NOT_AVAILABLE" || error == "ZANDOR_NOT_FOUND";
    };
    const Ref inventory(&Inventory::Instance());
    // Taken before the raid goes out. If it is 7 here and one full fetch lands meanwhile, the
    // payload says 7 while the inventory says 8.
    const int coinRefreshes = inventory->coinRefreshes;
    auto target = inventory->zandor.Value();
    auto reply =
        ReadPayLoad<RaidPayload>(co_await Send(Compose("DoRaid", kMutation, {}), "DoRaid", false, isTargetGone));
    if (reply.AnyError()) {
        co_await inventory->LoadZandor();
        // The target is read again so that the payload names the one that the second raid is made
        // against.
        target = inventory->zandor.Value();
        reply.result = co_await Ask<RaidPayload>("DoRaid", kMutation, {});
    }
    reply.result.target = target;
    reply.result.coinRefreshes = coinRefreshes;
    co_return reply.result;
}

Task<std::vector<PublicInventory>> RequestManager::GetRevengeUsers(bool isChangeRandomVillage) {
    Logger::Log(fmt::format("isChangeRandomVillage = {}", isChangeRandomVillage ? "True" : "False"));
    auto users = co_await Ask<std::vector<PublicInventory>>("GetRevengeUsers", kQuery, {});
    // A village is fetched when the caller wants a change or none is held yet; otherwise the
    // previous one is shown again.
    if (isChangeRandomVillage || !lastRandomInventory) lastRandomInventory = co_await GetZandorForRevengePopup();
    // The random village is the first entry, so the list has at least one even when the server
    // sends no users.
    users.insert(users.begin(), *lastRandomInventory);
    co_return users;
}

Task<PublicInventory> RequestManager::GetVillage(std::string globalId) {
    return Ask<PublicInventory>("GetVillage", kQuery, {{"targetGlobalId", globalId}});
}

Task<std::optional<std::vector<NewsItemResult>>> RequestManager::GetNews() {
    return Ask<std::optional<std::vector<NewsItemResult>>>("GetNews", kQuery, {});
}

Task<ForShareGifts> RequestManager::CollectForShareGifts() {
    return Ask<ForShareGifts>("CollectForShareGifts", kMutation, {});
}

}  // namespace Scripts
