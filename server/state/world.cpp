/*
 * Keeps the players that a transaction touches in memory, and writes back those whose serialised
 * state differs from what was stored. Notices are queued alongside them.
 */
#include "server/state/world.h"

#include "server/support/refusal.h"

namespace server {

Player* World::Find(const std::string& id) {
    // Looking here first gives callers one shared object, so that they see each other's unsaved
    // changes.
    if (const auto loaded = players.find(id); loaded != players.end()) return &loaded->second.player;
    const auto state = database.PlayerState(id);
    if (!state) return nullptr;
    // Keeps the text as it was read, for SaveChanges to compare with.
    return &players.emplace(id, Loaded{Deserialise(*state), *state}).first->second.player;
}

Player& World::Get(const std::string& id) {
    auto* player = Find(id);
    if (!player) Refuse("ZANDOR_NOT_FOUND", "there is no player '{}'", id);
    return *player;
}

// Saves at once, so that id queries in the same transaction find the new player. The id must not
// be loaded already, since emplace would keep the old entry.
Player& World::Add(Player player) {
    const auto id = player.globalId;
    auto state = Serialise(player);
    database.SavePlayer(id, player.isBot, state);
    return players.emplace(id, Loaded{std::move(player), std::move(state)}).first->second.player;
}

// Until this runs, database queries that look inside the stored JSON, such as RaidersOf, see the
// old state.
void World::SaveChanges() {
    for (const auto& [id, loaded] : players) {
        const auto state = Serialise(loaded.player);
        if (state != loaded.storedState) database.SavePlayer(id, loaded.player.isBot, state);
    }
}

void World::Notify(const Player& receiver, std::string action, const Player& author, Json payload) {
    payload["zandorInfo"] = {{"globalId", author.globalId}, {"username", author.username}, {"photo", author.photo}};
    notices.push_back({.receiver = receiver.globalId, .action = std::move(action), .payload = std::move(payload)});
}

}  // namespace server
