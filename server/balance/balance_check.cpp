/*
 * Tests a loaded balance against the rules that the game depends on and throws at the first one
 * broken. Each check builds a Rules object for its file, narrows it to a single entry with Row,
 * and calls it with a condition and the text to report. CheckBalance runs the checks in an order
 * that matters: CheckVillages goes first, because later ones read the first village's costs and
 * TopLevel without testing that they exist. Within a check, too, a line may rely on an earlier one
 * having thrown.
 */
#include "server/balance/balance_check.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "server/support/lookup.h"

namespace server {
namespace {

/// States what must hold in one place of the data.
struct Rules {
    std::string place;

    // Throws std::runtime_error with the place and the rule, as in "pets.yaml, mole: needs an id
    // of its own". Both arguments are evaluated before the call, so a condition that guards
    // another expression must stand in an earlier call or before it in the same && chain.
    void operator()(bool holds, std::string_view rule) const {
        if (!holds) throw std::runtime_error(fmt::format("{}: {}", place, rule));
    }

    // Returns a new object and leaves this one alone, so one file-wide Rules can serve a whole
    // loop.
    Rules Row(const std::string& id) const { return {place + ", " + id}; }

    template <class Rows>
    void UniqueIds(const Rows& rows) const {
        std::set<std::string> seen;
        // The insert reports false for an id already seen, so with the ids a, b, a the third row
        // throws. An empty id throws even if it occurs once.
        for (const auto& row : rows)
            Row(row.id)(!row.id.empty() && seen.insert(row.id).second, "needs an id of its own");
    }
};

// Looks for a neighbouring pair whose first value is greater than or equal to its second, so 1, 3,
// 10 passes and 1, 3, 3 fails. As the first value must be above zero, all are. An empty list
// fails.
template <class Rows, class Key>
bool RisesFromZero(const Rows& rows, Key key) {
    return !rows.empty() && rows.front().*key > 0 &&
           std::ranges::adjacent_find(rows, std::greater_equal<>(), key) == rows.end();
}

// No amount may be negative and at least one must be positive: 500 coins alone pass, 500 coins
// with -1 spins fail, and so does an empty bundle.
bool IsGift(const Bundle& bundle) {
    const auto [least, most] = std::minmax<std::int64_t>({bundle.coins, bundle.spins, bundle.petExp, bundle.petFood});
    return least >= 0 && most > 0;
}

// Equal ends make an empty range, not a span. That is how an event without mania hours is
// recognised.
bool IsSpan(const Range& range) { return range.from >= 0 && range.from < range.to; }

void CheckVillages(const Balance& balance) {
    const Rules file{"villages.yaml"};
    // Has to precede the loop, since TopLevel reads the first village.
    file(!balance.villages.empty(), "needs a village");
    file.UniqueIds(balance.villages);
    for (const auto& village : balance.villages) {
        const auto must = file.Row(village.id);
        must(village.costs.size() == kBuildings, "needs costs for five buildings");
        for (const auto& row : village.costs) {
            // The length is compared with the first row of the first village, so if that has five
            // prices, a row of four in any village throws. The test for an empty row also protects
            // the min below, which needs an element.
            must(!row.empty() && std::ssize(row) == balance.TopLevel(), "every building needs the same levels");
            must(std::ranges::min(row) > 0, "costs must be positive");
        }
        must(village.shieldsCap >= 3 && village.shieldsCap <= 5, "the toolbar shows 3 to 5 shields");
        must(village.spinsCap > 0 && village.coinPercent > 0, "spinsCap and coinPercent must be positive");
    }
}

void CheckSlots(const SlotsBalance& slots) {
    const Rules file{"slots.yaml"};
    file(slots.refillSpins > 0, "refillSpins must be positive");
    file(slots.refillSeconds > 0 && slots.refillSeconds <= 3600, "the refill countdown shows an hour at most");
    file(RisesFromZero(slots.bets, &Bet::multiplier), "bets must rise");
    // The set drops duplicates, so the same filler listed twice counts once.
    file(std::set(slots.fillers.begin(), slots.fillers.end()).size() >= 2, "a miss needs two different fillers");
    // Control's forced token spins look up this outcome without testing the result.
    file(FindById(slots.outcomes, "miss") != nullptr, "needs the outcome miss");
    file.UniqueIds(slots.outcomes);
    for (const auto& outcome : slots.outcomes) {
        file.Row(outcome.id)(outcome.weight > 0 && outcome.reward >= 0, "needs a weight and no negative reward");
        file.Row(outcome.id)(outcome.symbols.size() <= 3, "there are three reels");
    }
}

void CheckCombat(const CombatBalance& combat) {
    const Rules must{"combat.yaml"};
    must(combat.attackReward > 0 && combat.blockedAttackReward > 0 && combat.newsKept > 0, "amounts must be positive");
    must(IsSpan(combat.raidLoot) && combat.raidLoot.from >= 10'000, "raidLoot must be a range from 10000 up");
    for (const char* key : {"ATTACKED_SUCCESS", "ATTACKED_FAIL", "RAIDED", "NEWS_ATTACKED_SUCCESS",
                            "NEWS_ATTACKED_FAIL", "NEWS_RAIDED"}) {
        must.Row(key)(combat.texts.contains(key), "needs a text");
    }
}

void CheckTutorials(const Balance& balance) {
    const Rules must{"tutorials.yaml"};
    const auto& tutorials = balance.tutorials;
    must(Contains(tutorials.keys, kMandatoryTutorial), "keys must hold the first-play tutorial");

    std::vector<Resource> lessons;
    for (const auto& id : tutorials.script) {
        const auto* outcome = FindById(balance.slots.outcomes, id);
        // Must throw before the next line reads the outcome's type.
        must.Row(id)(outcome != nullptr, "is no outcome");
        // Outcomes of type NONE, COIN or SPIN may stand anywhere in the script. The order coin,
        // attack, shield, spin, attack, raid leaves the four lessons expected below.
        if (outcome->type >= Resource::ATTACK) lessons.push_back(outcome->type);
    }
    must(lessons == std::vector{Resource::ATTACK, Resource::SHIELD, Resource::ATTACK, Resource::RAID},
         "the lessons need an attack, a shield, an attack and a raid, in this order");
    must(FindById(balance.slots.outcomes, tutorials.afterScript) != nullptr, "afterScript is no outcome");
    must(tutorials.start.spins >= std::ssize(tutorials.script), "start needs the script's spins");
    // These indexes exist because CheckVillages has already passed.
    must(tutorials.start.coins >= balance.villages[0].costs[0][0], "start needs the first building's price");
}

void CheckPets(const Balance& balance) {
    const Rules file{"pets.yaml"};
    const auto& kinds = balance.pets.kinds;
    file(balance.pets.dailyFoodSeconds > 0 && balance.pets.premiumFoodSeconds > 0, "food must last");
    file(!kinds.empty() && kinds[0].type == PetType::Raider, "the first pet must be a raider");
    file.UniqueIds(kinds);
    for (const auto& pet : kinds) {
        const auto must = file.Row(pet.id);
        // The first entry sets the lower limit for all pets, so the order of the list matters.
        must(pet.unlockLocation >= kinds[0].unlockLocation, "cannot hatch before the first pet");
        must(pet.unlockLocation >= 0 && pet.unlockLocation < balance.Locations(), "hatches at no village");
        must(RisesFromZero(pet.tiers, &PetTier::levelUpExpCap), "caps are cumulative and must rise");
    }
}

void CheckEvents(const std::vector<EventKind>& events) {
    const Rules file{"events.yaml"};
    file.UniqueIds(events);
    for (const auto& event : events) {
        const auto must = file.Row(event.id);
        const auto& [from, to] = event.hours;
        must(IsSpan(event.hours) && to <= 24 && to - from < 24, "must run for less than a day, within one day");
        for (const auto& other : events) {
            const bool overlaps = from < other.hours.to && other.hours.from < to;
            // An event is not compared with itself, which the address test takes care of. A tap
            // event may run beside a token event.
            must(&other == &event || other.IsTap() != event.IsTap() || !overlaps, "overlaps " + other.id);
        }
        if (event.IsTap()) {
            must(event.spinsPerWave > 2 && !event.balloons.empty(), "needs balloons, in waves several spins apart");
            for (const auto& balloon : event.balloons) {
                // IsGift has already excluded negative amounts, so a sum of zero means that both
                // are zero and not that they cancel out.
                must(IsGift(balloon) && balloon.petExp + balloon.petFood == 0, "balloons hold coins or spins");
            }
            // The token rules below do not apply to tap events.
            continue;
        }
        must(!event.token.empty() && event.tokensBalance.size() == 3, "needs a token and its three yields");
        must(RisesFromZero(event.tiers, &EventTier::cap), "caps are cumulative and must rise");
        for (const auto& tier : event.tiers) {
            must(IsGift(tier.reward), "every tier needs a reward");
            must(!IsSpan(event.maniaHours) || IsGift(tier.bonus), "with reward mania every tier needs a bonus");
        }
    }
}

void CheckShop(const Balance& balance) {
    const Rules must{"shop.yaml and offers.yaml"};
    // UniqueIds needs rows with an id member, which pointers lack, so the lots are copied. Joining
    // both sources means that a lot in the shop and one in an offer cannot share an id.
    std::vector<Lot> lots;
    for (const auto* lot : balance.AllLots()) lots.push_back(*lot);
    must.UniqueIds(lots);
    must.UniqueIds(balance.offers);
    for (const auto& lot : lots) must.Row(lot.id)(IsGift(lot.reward) && lot.coinsPrice >= 0, "needs a reward");

    int coinLots = 0, spinLots = 0, petPacks = 0;
    for (const auto& lot : balance.shop) {
        const bool isPetPack = lot.reward.petExp > 0 && lot.reward.petFood > 0;
        must.Row(lot.id)(lot.cents > 0, "needs a store price");
        // The word may stand anywhere in the id. Such lots are left out of the three counts, so
        // they do not use up a place among the six.
        if (lot.id.find("instant") != std::string::npos) {
            must.Row(lot.id)(!isPetPack, "an instant lot holds elixir or food, not both");
            continue;
        }
        // Each condition adds 0 or 1. The counts are independent: a lot with both coins and spins
        // counts in both blocks.
        coinLots += lot.reward.coins > 0;
        spinLots += lot.reward.spins > 0;
        petPacks += isPetPack;
    }
    must(coinLots == 6 && spinLots == 6 && petPacks == 6, "each block of the shop shows six lots");
    must(FindById(balance.shop, "instant_coins") && FindById(balance.shop, "instant_spins"), "needs the instant lots");

    for (const auto& offer : balance.offers) {
        const auto row = must.Row(offer.id);
        row(offer.lifeTime > 0 && offer.lifeTime < kDay, "must last less than a day");
        // The rules below read lots[0], so an offer without lots must throw here.
        row(!offer.lots.empty() && offer.maxCount > 0, "needs a lot and a maxCount");
        // An offer with three lots needs a maxCount of exactly 3.
        row(offer.lots.size() == 1 || offer.maxCount == std::ssize(offer.lots), "a cascade sells each step once");
        row(offer.lots.size() > 1 || offer.lots[0].cents > 0 || offer.maxCount == 1,
            "without a receipt a repeat cannot be told from a second purchase");
        row(!offer.banner || offer.lots[0].cents > 0, "a banner needs a store price");
    }
}

void CheckSocial(const Balance& balance) {
    const Rules must{"social.yaml"};
    const auto& social = balance.social;
    must(!social.avatars.empty() && !social.fallbackAvatar.empty(), "needs avatars");
    must.UniqueIds(social.accounts);
    for (const auto& account : social.accounts)
        must.Row(account.id)(Contains(social.avatars, account.photo), "unknown photo");
    // A size of two together with both names rules out any other key.
    must(social.gifts.size() == 2 && social.gifts.contains("spin") && social.gifts.contains("coin"),
         "gifts are spin and coin");
    must(social.returnGifts.size() == 3, "the reminders announce three days of returnGifts");
    must(std::ssize(social.referralSpins) == balance.Locations(), "referralSpins needs an entry per village");
    must(RisesFromZero(social.referralTiers, &ReferralTier::count), "referralTiers must rise");
}

void CheckBots(const Balance& balance) {
    const Rules file{"bots.yaml"};
    const auto& bots = balance.bots.players;
    file(IsSpan(balance.bots.visitSeconds), "visitSeconds must be a range");
    // Counts the bots whose isFriend is false.
    file(std::ranges::count(bots, false, &Bot::isFriend) >= 2, "needs two strangers, so that there is always a target");
    file.UniqueIds(bots);
    for (const auto& bot : bots) {
        const auto must = file.Row(bot.id);
        must(bot.location >= 0 && bot.location < balance.Locations(), "lives in no village");
        must(bot.levels.size() == kBuildings, "needs five levels");
        // Needs an element, which the test for five levels guarantees.
        const auto [lowest, highest] = std::ranges::minmax(bot.levels);
        // With a top level of 5, the levels 5, 5, 5, 5, 4 pass, five times 5 fails as complete,
        // and a single 0 fails as not built.
        must(lowest >= 1 && lowest < balance.TopLevel() && highest <= balance.TopLevel(),
             "every building must stand, in a village that is not complete");
        must(Contains(balance.social.avatars, bot.photo), "unknown photo");
        must(bot.pet.empty() || FindById(balance.pets.kinds, bot.pet), "unknown pet");
    }
}

}  // namespace

void CheckBalance(const Balance& balance) {
    CheckVillages(balance);
    CheckSlots(balance.slots);
    CheckCombat(balance.combat);
    CheckTutorials(balance);
    CheckPets(balance);
    CheckEvents(balance.events);
    CheckShop(balance);
    CheckSocial(balance);
    CheckBots(balance);
}

}  // namespace server
