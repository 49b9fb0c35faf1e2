/*
 * Builds a player's friend list afresh on each call from stored invites, the database's social
 * players and the bots marked as friends. AddOnce keeps an id that comes from several sources at
 * its first place.
 */
#include "server/rules/friends.h"

#include "server/rules/views.h"
#include "server/support/lookup.h"

namespace server {

std::vector<std::string> FriendIds(World& world, const Player& player) {
    auto ids = player.friends;
    // Only a player with a facebookId goes on to gain social players and bots; others have their
    // invited friends alone.
    if (player.facebookId.empty()) return ids;
    for (const auto& id : world.database.SocialPlayerIds()) {
        if (id != player.globalId) AddOnce(ids, id);
    }
    for (const auto& bot : world.balance.bots.players) {
        if (bot.isFriend) AddOnce(ids, bot.id);
    }
    return ids;
}

void MakeFriends(Player& one, Player& other) {
    AddOnce(one.friends, other.globalId);
    AddOnce(other.friends, one.globalId);
}

Json GetLeaderFriends(World& world, Player& me, const Json&) {
    auto friends = Json::array();
    for (const auto& id : FriendIds(world, me)) friends.push_back(PublicInventory(world, world.Get(id)));
    return friends;
}

}  // namespace server
