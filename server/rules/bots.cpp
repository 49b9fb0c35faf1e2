/*
 * Keeps the computer-run players stocked and sends them against real ones. SettleBots and
 * RebuildIfBot both raise a village from the balance through RaiseVillage. RunBotVisits takes the
 * players whose time has come, gives each a new time, and lets a randomly picked bot rob or strike
 * them before friendly bots send gifts. The link between these steps is lastHitTs, which decides
 * both when a bot's village is rebuilt and when an absent player is spared.
 */
#include "server/rules/bots.h"

#include <numeric>

#include "server/rules/attack.h"
#include "server/rules/friends.h"
#include "server/rules/gifts.h"
#include "server/rules/raid.h"
#include "server/support/lookup.h"

namespace server {
namespace {

// The attack lessons point at the third building that stands.
constexpr int kFewestStanding = 3;

void RaiseVillage(const Balance& balance, const Bot& bot, Player& player) {
    player.location = bot.location;
    player.buildingsLevels = bot.levels;
    player.buildingsBroken.assign(kBuildings, false);
    player.shields = bot.shields;
    // Earlier locations count as fully built: at location 2 the current levels are added to 2 *
    // kBuildings * TopLevel().
    player.stars =
        std::accumulate(bot.levels.begin(), bot.levels.end(), bot.location * kBuildings * balance.TopLevel());
    // Zero means no hit on record, so RebuildIfBot does not count repair time for a fresh village.
    player.lastHitTs = 0;
}

void Visit(World& world, Player& victim) {
    const auto& bots = world.balance.bots;
    const auto& visitor = world.Get(world.random.Pick(bots.players).id);
    std::vector<int> standing;
    for (int building = 0; building < kBuildings; ++building) {
        if (victim.buildingsLevels[building] > 0) standing.push_back(building);
    }
    // Testing for an empty list first means Pick has something to choose from; a village in ruins
    // is robbed instead.
    if (standing.empty() || world.random.Chance(bots.raidPercent)) {
        Steal(world, visitor, victim, victim.coins * bots.stolenPercent / 100);
    } else {
        Strike(world, visitor, victim, world.random.Pick(standing));
    }
}

// An absent player is spared once a hit is on record after they were last seen.
bool IsLeftInPeace(const World& world, const Player& player) {
    const bool isAway = world.now - player.lastSeenTs > world.balance.bots.awaySeconds;
    return player.InSandbox() || (isAway && player.lastHitTs > player.lastSeenTs);
}

}  // namespace

std::vector<std::string> BotIds(const Balance& balance) {
    std::vector<std::string> ids;
    ids.reserve(balance.bots.players.size());
    for (const auto& bot : balance.bots.players) ids.push_back(bot.id);
    return ids;
}

void SettleBots(World& world) {
    const auto settled = world.database.PlayerIds(true);
    for (const auto& bot : world.balance.bots.players) {
        if (Contains(settled, bot.id)) continue;
        Player player{.globalId = bot.id, .isBot = true, .username = bot.name, .photo = bot.photo};
        RaiseVillage(world.balance, bot, player);
        player.activePetId = bot.pet;
        if (!bot.pet.empty()) player.pets[bot.pet].isUnlocked = true;
        world.Add(std::move(player));
    }
}

void RebuildIfBot(World& world, Player& player) {
    const auto* bot = FindById(world.balance.bots.players, player.globalId);
    if (!bot) return;
    const bool hadTime = player.lastHitTs > 0 && world.now - player.lastHitTs >= world.balance.bots.repairSeconds;
    // With repairSeconds at 600, a hit at 1000 allows a rebuild from 1600; fewer than three
    // standing buildings allow it at once.
    if (hadTime || player.BuildingsStanding() < kFewestStanding) RaiseVillage(world.balance, *bot, player);
}

void ScheduleBotVisit(World& world, Player& player) {
    const auto& [shortest, longest] = world.balance.bots.visitSeconds;
    player.nextBotVisitTs = world.now + world.random.Between(shortest, longest);
}

void RunBotVisits(World& world) {
    if (world.staging.quiet) return;
    for (const auto& id : world.database.PlayersDueForVisit(world.now)) {
        auto& player = world.Get(id);
        // Rescheduling comes before the check below, so a spared player gets a new time too.
        ScheduleBotVisit(world, player);
        if (IsLeftInPeace(world, player)) continue;
        Visit(world, player);
        SendBotGifts(world, player);
    }
}

void SendBotGifts(World& world, Player& player) {
    for (const auto& id : FriendIds(world, player)) {
        if (!FindById(world.balance.bots.players, id)) continue;
        for (const auto& [type, kind] : world.balance.social.gifts) {
            if (world.random.Chance(world.balance.bots.giftPercent)) SendGift(world, world.Get(id), player, type);
        }
    }
}

}  // namespace server
