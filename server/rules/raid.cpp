/*
 * Runs a raid from choosing the victim to paying the raider. The target is picked once and kept in
 * raidTarget, so the player shown by NextZandorForRaid is the one DoRaid digs at. Carrying out the
 * raid draws the digs, takes coins from a victim who is not a bot, pays the raider, then clears
 * the pending raid and the target. The result stays in lastRaid to answer repeated calls. Steal
 * also leaves the victim a news item and a notice.
 */
#include "server/rules/raid.h"

#include <algorithm>
#include <numeric>

#include "server/rules/news.h"
#include "server/rules/pets.h"
#include "server/rules/targets.h"
#include "server/rules/views.h"
#include "server/support/record.h"
#include "server/support/refusal.h"

namespace server {
namespace {

Player& CurrentRaidTarget(World& world, Player& me) {
    if (me.raidTarget.globalId.empty()) me.raidTarget = PickRaidTarget(world, me);
    return world.Get(me.raidTarget.globalId);
}

/// The loot lies in three of four holes. A raid that is not perfect hits the empty one.
std::vector<Coins> Dig(World& world, const Player& me) {
    // Digs staged for this player are taken out as they are used, so they serve one raid.
    if (const auto staged = world.staging.digs.extract(me.globalId)) return staged.mapped();

    // The third hole takes the remainder, so rounding loses nothing: 1000 coins at 20 and 30
    // percent split into 200, 300 and 500.
    const auto loot = me.raidTarget.maxReward;
    const auto small = loot * world.random.Between(15, 25) / 100;
    const auto middling = loot * world.random.Between(27, 37) / 100;
    std::vector<Coins> digs{small, middling, loot - small - middling};
    world.random.Shuffle(digs);
    if (!me.InSandbox() && !world.random.Chance(world.balance.combat.perfectRaidPercent)) {
        // What lay in the emptied hole is not moved to the others, so the total dug up falls by
        // that much.
        digs[world.random.Below(digs.size())] = 0;
    }
    return digs;
}

/// The reply does not carry the pet's share. The game works it out in single precision, so the server must too.
Coins RaiderShare(const PetTier& tier, Coins dugUp) { return Coins(float(tier.modificator) * 0.01F * float(dugUp)); }

void CarryOutRaid(World& world, Player& me) {
    // Comes before Dig, which reads the maxReward that picking a target fills in.
    auto& victim = CurrentRaidTarget(world, me);
    const auto digs = Dig(world, me);
    const auto dugUp = std::accumulate(digs.begin(), digs.end(), Coins{0});
    if (!victim.isBot) Steal(world, me, victim, dugUp);

    // The multiplier raises the raider's reward but not the victim's loss: 1000 dug up at 3 pays
    // 3000 and costs the victim at most 1000. The reward also does not shrink when the victim has
    // less than was dug up.
    auto reward = dugUp * me.pendingMultiplier;
    if (const auto* raider = ActingPetTier(world, me, PetType::Raider)) {
        reward += RaiderShare(*raider, dugUp) * me.pendingMultiplier;
        GainPetExp(world, me, me.activePetId, std::int64_t{raider->rewardActiveExp} * me.pendingMultiplier);
    }
    me.coins += reward;
    me.shareBonus = Coins(double(reward) * world.balance.combat.raidShareBonus);
    // Saved while raidTarget still holds maxReward, since it is cleared below.
    me.lastRaid = RaidResult{digs, me.raidTarget.maxReward, dugUp};
    me.pending = Resource::NONE;
    me.raidTarget = {};
}

}  // namespace

void Steal(World& world, const Player& raider, Player& victim, Coins amount) {
    // Never takes a victim below zero: 500 asked of a player with 300 takes 300. When nothing can
    // be taken, there is no news and no notice.
    const auto stolen = std::min(amount, victim.coins);
    if (stolen <= 0) return;
    victim.coins -= stolen;
    const auto timestamp = AddNews(world, victim, raider, NewsKind::raided, stolen);
    world.Notify(victim, raider.isBot ? "raidedByBot" : "raided", raider,
                 {{"timestamp", timestamp}, {"stolen", stolen}});
}

void TellRaidersOfChange(World& world, const Player& target) {
    for (const auto& raider : world.database.RaidersOf(target.globalId)) {
        // With a raid under way, the game's next fetch could cross its DoRaid and swap the target on screen.
        if (world.Get(raider).pending != Resource::RAID) TellRaiderOfChange(world, raider, target.globalId);
    }
}

void TellRaiderOfChange(World& world, const std::string& raider, const std::string& target) {
    world.notices.push_back({.receiver = raider, .channel = target, .action = "zandorForRaidChanged"});
}

Json NextZandorForRaid(World& world, Player& me, const Json&) {
    auto reply = PublicInventory(world, CurrentRaidTarget(world, me));
    reply["maxReward"] = me.raidTarget.maxReward;
    return reply;
}

Json DoRaid(World& world, Player& me, const Json&) {
    // With no raid pending, a repeated call returns the stored result and pays nothing more.
    if (me.pending == Resource::RAID) CarryOutRaid(world, me);
    if (!me.lastRaid) Refuse(kNotAllowed, "no raid was won");
    return ToJson(*me.lastRaid);
}

}  // namespace server
