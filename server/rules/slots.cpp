/*
 * Runs the slot machine. DoSpin charges the bet, clears the last fight, draws an outcome, pays it
 * and adds event tokens. Outcomes come from staged spins first, then from the sandbox script, then
 * from a weighted draw. Coins, spins and shields are paid at once, while an attack or raid is left
 * pending with its multiplier for a later request. RefillSpins restores spins over time and shares
 * lastSpinTickTs with the charge.
 */
#include "server/rules/slots.h"

#include <algorithm>

#include "server/rules/events.h"
#include "server/support/lookup.h"
#include "server/support/record.h"
#include "server/support/refusal.h"

namespace server {
namespace {

constexpr std::size_t kReels = 3;

struct Spin {
    const Outcome& outcome;
    int tokens = 0;
};

void ChargeSpins(const World& world, Player& me, int cost) {
    if (me.spins < cost) Refuse("NOT_ENOUGH_SPINS", "the bet costs {} spins", cost);
    // The countdown restarts when a bet takes the player from the cap or above to below it: with a
    // cap of 50, going from 52 to 47 restarts it, going from 48 to 43 does not.
    const int cap = world.VillageOf(me).spinsCap;
    // The game restarts its countdown only when the tick changes.
    if (me.spins >= cap && me.spins - cost < cap) me.lastSpinTickTs = std::max(world.now, me.lastSpinTickTs + 1);
    me.spins -= cost;
}

const Outcome& DrawOutcome(World& world) {
    const auto& outcomes = world.balance.slots.outcomes;
    int total = 0;
    for (const auto& outcome : outcomes) total += outcome.weight;
    auto outcome = outcomes.begin();
    // Walks the weights until the roll fits. With weights 5, 3 and 2, a roll of 7 passes the
    // first, leaving 2, and lands on the second.
    for (auto roll = world.random.Between(1, total); roll > outcome->weight; ++outcome) roll -= outcome->weight;
    return *outcome;
}

const Outcome& NextScriptedOutcome(const Balance& balance, Player& me) {
    const auto& script = balance.tutorials.script;
    // The position advances only while the script lasts; after that each spin gives the same
    // afterScript outcome.
    const auto& id =
        me.sandboxSpins < std::ssize(script) ? script.at(me.sandboxSpins++) : balance.tutorials.afterScript;
    return *FindById(balance.slots.outcomes, id);
}

Spin NextSpin(World& world, Player& me, const EventKind* tokenEvent) {
    if (auto& forced = world.staging.spins[me.globalId]; !forced.empty()) {
        // Staged tokens count only while a token event is open, so a positive token count always
        // comes with an event.
        const Spin spin{*forced.front().outcome, tokenEvent ? forced.front().tokens : 0};
        forced.pop_front();
        return spin;
    }
    if (me.InSandbox()) return {NextScriptedOutcome(world.balance, me)};

    Spin spin{DrawOutcome(world)};
    // Each reel the outcome leaves free gets its own chance of a token: an outcome with one symbol
    // can bring up to two.
    for (auto reel = spin.outcome.symbols.size(); tokenEvent && reel < kReels; ++reel) {
        spin.tokens += world.random.Chance(tokenEvent->tokenPercent);
    }
    return spin;
}

std::vector<std::string> ReelsFor(World& world, const Spin& spin, const EventKind* tokenEvent) {
    auto reels = spin.outcome.symbols;
    if (tokenEvent) reels.insert(reels.end(), spin.tokens, tokenEvent->token);
    while (reels.size() < kReels) {
        const auto& filler = world.random.Pick(world.balance.slots.fillers);
        // A filler already on two reels is drawn again, as a third would show three alike.
        const bool wouldLookLikeAWin = std::ranges::count(reels, filler) == kReels - 1;
        if (!wouldLookLikeAWin) reels.push_back(filler);
    }
    world.random.Shuffle(reels);
    return reels;
}

void AddShields(const World& world, Player& me, int won) {
    // Shields beyond the cap turn into spins: with a cap of 3, 2 held and 3 won, one is added and
    // two become spins. The lower bound covers a player already above the cap.
    const int fitting = std::clamp(world.VillageOf(me).shieldsCap - me.shields, 0, won);
    me.shields += fitting;
    me.spins += won - fitting;
}

std::int64_t PayOut(const World& world, Player& me, const Outcome& outcome, int multiplier) {
    auto reward = outcome.reward * multiplier;
    switch (outcome.type) {
        case Resource::COIN:
            // Scaled to the village before multiplying, unlike the other rewards, which do not
            // depend on the village.
            reward = world.balance.Scaled(outcome.reward, me.location) * multiplier;
            me.coins += reward;
            break;
        case Resource::SPIN: me.spins += int(reward); break;
        case Resource::SHIELD: AddShields(world, me, int(reward)); break;
        case Resource::ATTACK:
        case Resource::RAID:
            // Nothing is credited here; these two fields let the later attack or raid know it was
            // won and at what bet.
            me.pending = outcome.type;
            me.pendingMultiplier = multiplier;
            break;
        case Resource::NONE: break;
    }
    return reward;
}

void ForgetLastFight(Player& me) {
    me.pending = Resource::NONE;
    me.offeredTarget.clear();
    me.lastAttack.reset();
    me.lastRaid.reset();
    me.shareBonus = 0;
}

}  // namespace

void RefillSpins(const World& world, Player& player) {
    const auto& slots = world.balance.slots;
    const int cap = world.VillageOf(player).spinsCap;
    // Only whole ticks count, and the remainder carries over. With a tick of 3600 seconds, 9000
    // elapsed give two refills, move the mark by 7200 and leave 1800 towards the next.
    const auto ticks = (world.now - player.lastSpinTickTs) / slots.refillSeconds;
    if (player.spins >= cap || ticks <= 0) return;
    // Computed in 64 bits before capping, so a long absence cannot overflow the spin count.
    player.spins = int(std::min<std::int64_t>(cap, player.spins + ticks * slots.refillSpins));
    player.lastSpinTickTs += ticks * slots.refillSeconds;
}

Json DoSpin(World& world, Player& me, const Json& data) {
    const auto& bets = world.balance.slots.bets;
    const int index = data.at("betMultiplierIndex");
    if (index < 0 || index >= std::ssize(bets)) Refuse(kInvalidArgument, "there is no bet {}", index);
    const int multiplier = bets[index].multiplier;

    ChargeSpins(world, me, multiplier);
    // Follows the charge, so a refused bet leaves the last fight intact, and precedes PayOut,
    // which may set a new pending one.
    ForgetLastFight(me);
    const auto* tokenEvent = OpenTokenEvent(world, me);
    const auto spin = NextSpin(world, me, tokenEvent);
    me.lastWin = PayOut(world, me, spin.outcome, multiplier);
    me.lastWinResource = spin.outcome.type;
    // The table starts at one token, so two tokens read entry 1; that amount is then multiplied by
    // the bet.
    if (spin.tokens > 0) AddTokens(world, me, *tokenEvent, tokenEvent->tokensBalance[spin.tokens - 1] * multiplier);
    CountSpinTowardsWave(world, me);

    // The reels are put together last and for display alone, as the win has already been paid from
    // the outcome.
    return {{"reward", me.lastWin},
            {"rewardType", ToJson(spin.outcome.type)},
            {"betMultiplier", multiplier},
            {"winSlots", spin.outcome.id},
            {"slotsCombination", ReelsFor(world, spin, tokenEvent)}};
}

}  // namespace server
