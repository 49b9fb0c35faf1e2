#pragma once

#include <map>
#include <string>
#include <vector>

#include "server/state/notice.h"
#include "server/state/player.h"
#include "server/state/staging.h"
#include "server/storage/database.h"
#include "server/support/random.h"

namespace server {

/// The game as one transaction sees it, at one instant. Players are loaded on demand and saved at its end.
class World {
public:
    World(const Balance& balance, Database& database, Random& random, Staging& staging, Seconds now)
        : balance(balance), database(database), random(random), staging(staging), now(now) {}

    const Balance& balance;
    Database& database;
    Random& random;
    Staging& staging;
    const Seconds now;
    /// How the caller reached the server, such as "http://127.0.0.1:8080".
    std::string origin;
    std::vector<Notice> notices;

    /// The pointer stays valid for the transaction. Null when there is no such player.
    Player* Find(const std::string& id);
    /// Refuses with ZANDOR_NOT_FOUND.
    Player& Get(const std::string& id);
    Player& Add(Player player);
    void SaveChanges();

    const Village& VillageOf(const Player& player) const { return balance.villages.at(player.location); }
    /// Sends the receiver's game a notice about something the author did.
    void Notify(const Player& receiver, std::string action, const Player& author, Json payload);

private:
    struct Loaded {
        Player player;
        std::string storedState;
    };

    std::map<std::string, Loaded> players;
};

}  // namespace server
