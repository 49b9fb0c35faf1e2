/*
 * Moves gifts between friends through one box per player and gift type. Sending starts the
 * sender's cooldown and puts the sender's id in the receiver's waiting list; collecting pays the
 * receiver and moves that id to the owed list, which sending a gift back clears. The calls for one
 * friend and for all friends share SendTo and CollectFrom and differ only in the ids passed. Boxes
 * are reached through MailboxOf, which also starts the daily count anew.
 */
#include "server/rules/gifts.h"

#include "server/rules/friends.h"
#include "server/rules/views.h"
#include "server/support/lookup.h"
#include "server/support/refusal.h"

namespace server {
namespace {

/// Sent by number.
enum class GiftState { Collect, GiftBack, Send, CantSend };

/// A player's gifts of one type, beside that type's balance.
struct Mailbox {
    // Both members are references, so a Mailbox must not outlive the balance or the player. Even a
    // const Mailbox can change the box behind it, which CollectFrom and SendGift rely on.
    const GiftKind& kind;
    GiftBox& box;

    bool CanSendTo(const std::string& id, Seconds now) const {
        const auto sent = box.sentTs.find(id);
        // With a cooldown of 3600, a gift sent at 1000 allows the next one from 4600 on.
        return sent == box.sentTs.end() || now >= sent->second + kind.cooldown;
    }

    // The order settles overlaps: a waiting gift comes before everything, and a friend who is owed
    // one still shows CantSend during the cooldown.
    GiftState StateWith(const std::string& id, Seconds now) const {
        if (Contains(box.waiting, id)) return GiftState::Collect;
        if (!CanSendTo(id, now)) return GiftState::CantSend;
        return Contains(box.owed, id) ? GiftState::GiftBack : GiftState::Send;
    }
};

Mailbox MailboxOf(const World& world, Player& player, const std::string& type) {
    const auto kind = world.balance.social.gifts.find(type);
    // Refusing comes before the lookup in player.gifts, which would otherwise create a box for the
    // unknown type.
    if (kind == world.balance.social.gifts.end()) Refuse(kInvalidArgument, "there is no gift type '{}'", type);
    auto& box = player.gifts[type];
    // The count is reset on the first use of the box on a new UTC day, so no timer is needed.
    if (const auto today = world.now / kDay; box.day != today) {
        box.day = today;
        box.collectedThatDay = 0;
    }
    return {kind->second, box};
}

std::string FriendIdOf(World& world, const Player& me, const Json& data) {
    std::string id = data.at("friendGlobalId");
    if (!Contains(FriendIds(world, me), id)) Refuse(kInvalidArgument, "'{}' is not a friend", id);
    return id;
}

const char* LimitReached(const World& world, const Player& me, const Mailbox& mailbox) {
    if (mailbox.box.collectedThatDay >= mailbox.kind.dailyLimit) return "REACHED_LIMIT";
    // Full spins hold back only gifts that contain spins; coins can still be collected.
    if (mailbox.kind.size.spins > 0 && me.spins >= world.VillageOf(me).spinsCap) return "SPINS_ARE_FULL";
    return nullptr;
}

Json CollectFrom(const World& world, Player& me, const std::vector<std::string>& senders, const std::string& type) {
    const auto mailbox = MailboxOf(world, me, type);
    int collected = 0;
    const char* limit = nullptr;
    for (const auto& id : senders) {
        // Friends without a waiting gift are passed over before the limits are tested, so a limit
        // is reported only when a gift is really left behind.
        if (!Contains(mailbox.box.waiting, id)) continue;
        // Tested before each gift, since the last one may have filled the spins or the day's
        // count. With a limit of 50, 48 collected and five waiting, two are paid and the third
        // stops with REACHED_LIMIT.
        limit = LimitReached(world, me, mailbox);
        if (limit) break;
        me.Receive(world.balance.Scaled(mailbox.kind.size, me.location));
        std::erase(mailbox.box.waiting, id);
        AddOnce(mailbox.box.owed, id);
        ++mailbox.box.collectedThatDay;
        ++collected;
    }
    return {{"collectedCount", collected},
            {"dailyCollectedCount", mailbox.box.collectedThatDay},
            {"giftsLimit", mailbox.kind.dailyLimit},
            {"giftsLimitReason", limit ? Json(limit) : Json()}};
}

Json SendTo(World& world, Player& me, const std::vector<std::string>& receivers, const std::string& type) {
    const auto mailbox = MailboxOf(world, me, type);
    int sent = 0;
    for (const auto& id : receivers) {
        // The early test avoids fetching receivers who are still in the cooldown. SendGift's
        // result adds 0 or 1.
        if (mailbox.CanSendTo(id, world.now)) sent += SendGift(world, me, world.Get(id), type);
    }
    return {{"sentCount", sent}};
}

}  // namespace

bool SendGift(World& world, Player& sender, Player& receiver, const std::string& type) {
    const auto outgoing = MailboxOf(world, sender, type);
    if (!outgoing.CanSendTo(receiver.globalId, world.now)) return false;
    outgoing.box.sentTs[receiver.globalId] = world.now;
    std::erase(outgoing.box.owed, receiver.globalId);
    // If an earlier gift from this sender is still waiting, the list stays as it is, yet the
    // sender's cooldown starts again.
    AddOnce(MailboxOf(world, receiver, type).box.waiting, sender.globalId);
    if (!receiver.InSandbox()) world.Notify(receiver, "giftReceived", sender, {{"timestamp", world.now}});
    return true;
}

Json GetGiftFriendsListResult(World& world, Player& me, const Json& data) {
    const auto mailbox = MailboxOf(world, me, data.at("type"));
    const auto size = world.balance.Scaled(mailbox.kind.size, me.location);
    auto friends = Json::array();
    for (const auto& id : FriendIds(world, me)) {
        auto row = PublicInventory(world, world.Get(id));
        row["giftState"] = int(mailbox.StateWith(id, world.now));
        // Coins and spins are added into one number: no coins and 3 spins show as 3.
        row["giftSize"] = size.coins + size.spins;
        friends.push_back(std::move(row));
    }
    return {{"friends", friends}, {"dailyCollectedCount", mailbox.box.collectedThatDay}};
}

Json SendGiftToFriend(World& world, Player& me, const Json& data) {
    return SendTo(world, me, {FriendIdOf(world, me, data)}, data.at("type"));
}

Json SendGiftToAllFriends(World& world, Player& me, const Json& data) {
    return SendTo(world, me, FriendIds(world, me), data.at("type"));
}

Json CollectGiftFromFriend(World& world, Player& me, const Json& data) {
    return CollectFrom(world, me, {FriendIdOf(world, me, data)}, data.at("type"));
}

Json CollectGiftFromAllFriends(World& world, Player& me, const Json& data) {
    return CollectFrom(world, me, FriendIds(world, me), data.at("type"));
}

}  // namespace server
