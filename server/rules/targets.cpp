/*
 * Chooses whom a player's attack or raid goes against. Both picks may draw a person first, by a
 * percentage chance, and otherwise settle on a bot. Candidates come from a shuffled list of ids,
 * are loaded through the world, and are judged by a test that the caller supplies. An attack looks
 * at a staged target and then perhaps at friends before it turns to strangers.
 */
#include "server/rules/targets.h"

#include <functional>

#include "server/rules/bots.h"
#include "server/rules/friends.h"
#include "server/rules/village.h"
#include "server/support/lookup.h"

namespace server {
namespace {

using Fits = std::function<bool(const Player&)>;

// Takes the ids by value because it shuffles them in place. The first fit ends the search, so a
// strict test may load many players into the transaction.
Player* AnyThatFits(World& world, std::vector<std::string> ids, const Fits& fits) {
    world.random.Shuffle(ids);
    for (const auto& id : ids) {
        auto& candidate = world.Get(id);
        // The rebuild comes before the test, so that a bot is judged in the state in which it will
        // be met.
        RebuildIfBot(world, candidate);
        if (fits(candidate)) return &candidate;
    }
    return nullptr;
}

Player& AnyBot(World& world, const Fits& fits) {
    auto* bot = AnyThatFits(world, BotIds(world.balance), fits);
    // If no bot fits, the first one in the balance serves untested, which requires that the
    // balance lists at least one.
    return bot ? *bot : world.Get(world.balance.bots.players.front().id);
}

Player* PerhapsAPerson(World& world, const Player& me, const Fits& fits) {
    if (me.InSandbox() || !world.random.Chance(world.balance.combat.humanTargetPercent)) return nullptr;
    auto ids = world.database.PlayerIds(false);
    // The list holds the player too, who must not become their own target.
    std::erase(ids, me.globalId);
    return AnyThatFits(world, std::move(ids), fits);
}

}  // namespace

bool IsSheltered(const World& world, const Player& player) {
    return player.InSandbox() || AwaitsAscension(world, player);
}

Player& PickAttackTarget(World& world, const Player& me, bool noFriends) {
    // Extracting removes the entry, so a staged target serves for one pick. It skips the tests
    // below.
    if (const auto staged = world.staging.attackTargets.extract(me.globalId)) return world.Get(staged.mapped());

    const auto friends = FriendIds(world, me);
    const auto isOpen = [&](const Player& other) {
        return !IsSheltered(world, other) && other.BuildingsStanding() > 0;
    };
    const auto isStranger = [&](const Player& other) { return isOpen(other) && !Contains(friends, other.globalId); };

    if (!noFriends && !me.InSandbox() && world.random.Chance(world.balance.combat.friendTargetPercent)) {
        // With no friend open to attack, the search goes on among strangers.
        if (auto* target = AnyThatFits(world, friends, isOpen)) return *target;
    }
    auto* person = PerhapsAPerson(world, me, isStranger);
    return person ? *person : AnyBot(world, isStranger);
}

RaidTarget PickRaidTarget(World& world, const Player& me) {
    constexpr Coins kRoundTo = 1000;
    const auto& combat = world.balance.combat;
    // Integer division rounds down to whole thousands: a draw of 12,750 becomes 12,000. Scaling
    // comes afterwards, so the final loot need not be round.
    const auto drawn = world.random.Between(combat.raidLoot.from, combat.raidLoot.to) / kRoundTo * kRoundTo;
    const auto loot = world.balance.Scaled(drawn, me.location);

    const auto* person = PerhapsAPerson(world, me, [&](const Player& other) {
        // A person must be rich enough for the loot: at 50 percent, a purse of 20,000 allows up to
        // 10,000. Bots are not held to this.
        return !other.InSandbox() && other.coins * combat.raidMaxPercentOfPurse / 100 >= loot;
    });
    return {(person ? *person : AnyBot(world, [](const Player&) { return true; })).globalId, loot};
}

}  // namespace server
