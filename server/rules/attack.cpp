/*
 * Runs an attack on another player's village, from the offer of a target to the reward.
 * NextZandorForAttack stores the offered id in me.offeredTarget, and DoAttack checks the aim
 * against it, lets Strike do the damage and pays while me.pending is ATTACK. CollectForShareGifts
 * later pays out the bonus that DoAttack left in me.shareBonus.
 */
#include "server/rules/attack.h"

#include "server/rules/bots.h"
#include "server/rules/friends.h"
#include "server/rules/news.h"
#include "server/rules/pets.h"
#include "server/rules/targets.h"
#include "server/rules/views.h"
#include "server/support/lookup.h"
#include "server/support/record.h"
#include "server/support/refusal.h"

namespace server {
namespace {

// The pet gets its chance first, and a shield is spent only when the pet did not block. Call it
// once per strike, since each call may use up a shield.
bool Blocks(World& world, Player& victim) {
    const auto* defender = ActingPetTier(world, victim, PetType::Defender);
    if (defender && world.random.Chance(defender->modificator)) return true;
    if (victim.shields == 0) return false;
    --victim.shields;
    return true;
}

/// The lessons need an attack that lands and then one that is blocked, and must never end in a refusal.
bool IsLessonBlocked(Player& me) { return me.sandboxAttacks++ > 0; }

/// The target that the game offered, a friend picked from the list, or someone to take revenge on.
bool MayStrike(World& world, const Player& me, const Player& victim) {
    const auto& id = victim.globalId;
    return id == me.offeredTarget || Contains(FriendIds(world, me), id) || Contains(CulpritIds(me), id);
}

bool StrikeAsAimed(World& world, const Player& me, const Json& data) {
    auto& victim = world.Get(data.at("targetGlobalId"));
    if (&victim == &me) Refuse("ZANDOR_NOT_FOUND", "players cannot attack themselves");
    // Knowing an id is not enough: a game could otherwise pick its victims.
    if (!MayStrike(world, me, victim))
        Refuse("ZANDOR_NOT_FOUND", "'{}' is not a target of this attack", victim.globalId);
    const int building = data.at("buildingIndex");
    if (building < 0 || building >= kBuildings) Refuse(kInvalidArgument, "there is no building {}", building);
    // The game sends the levels it was showing. If the village was hit or rebuilt since, the
    // attack is refused before anything changes, and me.pending stays ATTACK for another try.
    if (data.at("clientBuildingsLevels") != Json(victim.buildingsLevels)) {
        Refuse("DIFFERENT_BUILDINGS_STATES", "the village has changed");
    }
    return Strike(world, me, victim, building);
}

// With a scaled reward of 1000, a modificator of 20 and a multiplier of 3, the pet adds 200 and
// the result is 3600.
Coins AttackReward(const World& world, const Player& me, bool blocked) {
    const auto& combat = world.balance.combat;
    auto reward = world.balance.Scaled(blocked ? combat.blockedAttackReward : combat.attackReward, me.location);
    if (const auto* attacker = ActingPetTier(world, me, PetType::Attacker))
        reward += reward * attacker->modificator / 100;
    return reward * me.pendingMultiplier;
}

}  // namespace

// Returns true when the attack was blocked. A sheltered victim counts as blocked without losing a
// shield or getting news or a notice. An unbuilt building is refused even then, as that check
// comes first.
bool Strike(World& world, const Player& attacker, Player& victim, int building) {
    if (victim.buildingsLevels.at(building) == 0) Refuse(kNotAllowed, "building {} is not built", building);
    if (IsSheltered(world, victim)) return true;

    const bool blocked = Blocks(world, victim);
    if (!blocked) {
        --victim.buildingsLevels[building];
        victim.buildingsBroken[building] = true;
        // The repair gives it back, so that being attacked is no way to earn stars.
        victim.stars = std::max(victim.stars - 1, 0);
    }
    // The news comes before the notice, which carries its timestamp.
    const auto timestamp =
        AddNews(world, victim, attacker, blocked ? NewsKind::attacked_fail : NewsKind::attacked_success);
    world.Notify(victim, attacker.isBot ? "attackedByBot" : "attacked", attacker,
                 {{"timestamp", timestamp}, {"hasShields", blocked}});
    RebuildIfBot(world, victim);
    return blocked;
}

Json NextZandorForAttack(World& world, Player& me, const Json& data) {
    const auto& target = PickAttackTarget(world, me, data.at("noFriends"));
    me.offeredTarget = target.globalId;
    auto reply = PublicInventory(world, target);
    reply["isFriend"] = Contains(FriendIds(world, me), target.globalId);
    return reply;
}

// A repeated call finds pending already cleared, so it strikes and pays nothing and returns
// lastAttack again. Pending is cleared last: a refusal while striking leaves the attack unspent.
// In the sandbox no village is touched, and only the count of lessons decides whether the attack
// is blocked.
Json DoAttack(World& world, Player& me, const Json& data) {
    if (me.pending == Resource::ATTACK) {
        const bool blocked = me.InSandbox() ? IsLessonBlocked(me) : StrikeAsAimed(world, me, data);
        const auto reward = AttackReward(world, me, blocked);
        me.coins += reward;
        // Replaces any bonus not yet collected instead of adding to it.
        me.shareBonus = Coins(double(reward) * world.balance.combat.attackShareBonus);
        me.lastAttack = AttackResult{reward, blocked};
        me.pending = Resource::NONE;
    }
    if (!me.lastAttack) Refuse(kNotAllowed, "no attack was won");
    return ToJson(*me.lastAttack);
}

Json CollectForShareGifts(World&, Player& me, const Json&) {
    // The exchange sets the bonus to 0 as it is read, so a second call gives no coins.
    const Bundle gift{.coins = std::exchange(me.shareBonus, 0)};
    me.Receive(gift);
    return {{"gifts", RewardList(gift)}};
}

}  // namespace server
