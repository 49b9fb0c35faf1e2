/*
 * Manages pets from hatching through feeding to levelling. Handlers look a pet up through PetOf or
 * HatchedPetOf, which pair the player's stored state with the balance of its kind, change that
 * state through OwnedPet and reply with its view. Experience and level move separately: feeding,
 * elixir and GainPetExp add experience, and LevelUpPet turns it into levels and stars.
 * ActingPetTier tells other rules whether a pet's bonus applies now.
 */
#include "server/rules/pets.h"

#include <algorithm>

#include "server/rules/views.h"
#include "server/support/lookup.h"
#include "server/support/record.h"
#include "server/support/refusal.h"

namespace server {
namespace {

/// One of a player's pets, beside the balance of its kind.
struct OwnedPet {
    // Both members are references, so a change made through a const OwnedPet still lands in the
    // player's own record.
    const PetKind& kind;
    Pet& state;

    const PetTier& Tier() const { return kind.tiers.at(state.level); }
    // Levels count from 0, so with 5 tiers level 4 is the top.
    bool IsAtTop() const { return state.level + 1 >= std::ssize(kind.tiers); }

    void Gain(std::int64_t exp) const {
        if (!IsAtTop()) state.exp += exp;
    }

    void Feed(Seconds now, Seconds awakeFor, int exp) const {
        // Food adds to the time still left. With 100 seconds of food at time 300, a pet fed until
        // 500 stays awake until 600, and one that fell asleep at 200 until 400.
        state.wellFedTime = std::max(state.wellFedTime, now) + awakeFor;
        Gain(exp);
    }

    Json View() const {
        auto view = ToJson(state);
        view["id"] = kind.id;
        view["type"] = ToJson(kind.type);
        view["unlockConditions"] = Json::array({{{"type", "location"}, {"value", kind.unlockLocation}}});
        return view;
    }
};

OwnedPet PetOf(const World& world, Player& owner, const std::string& id) {
    // The kind is checked first because the lookup below creates a record for an id the player
    // does not have yet.
    const auto* kind = FindById(world.balance.pets.kinds, id);
    if (!kind) Refuse(kInvalidArgument, "there is no pet '{}'", id);
    return {*kind, owner.pets[id]};
}

OwnedPet HatchedPetOf(const World& world, Player& owner, const Json& data) {
    const auto pet = PetOf(world, owner, data.at("id"));
    if (!pet.state.isUnlocked) Refuse(kNotAllowed, "{} has not hatched", pet.kind.id);
    return pet;
}

}  // namespace

// Looks the pet up with find, so asking never creates a record. A pet counts as asleep from the
// very second of wellFedTime.
const PetTier* ActingPetTier(const World& world, const Player& player, PetType type) {
    const auto* kind = FindById(world.balance.pets.kinds, player.activePetId);
    const auto pet = player.pets.find(player.activePetId);
    if (!kind || kind->type != type || pet == player.pets.end() || world.now >= pet->second.wellFedTime) return nullptr;
    return &kind->tiers.at(pet->second.level);
}

void GainPetExp(const World& world, Player& player, const std::string& petId, std::int64_t exp) {
    PetOf(world, player, petId).Gain(exp);
}

Json GetGamePetsInfo(World& world, Player& me, const Json&) {
    const auto& kinds = world.balance.pets.kinds;
    auto pets = Json::array();
    // Listing goes through PetOf, so after this call the player has a record for every kind,
    // hatched or not.
    for (const auto& kind : kinds) pets.push_back(PetOf(world, me, kind.id).View());
    // Without an active pet, activePetId goes out as null rather than as an empty string.
    return {{"pets", pets},
            {"activePetId", me.activePetId.empty() ? Json() : Json(me.activePetId)},
            {"petsLastDailyFeed", IsoTime(me.petsLastDailyFeedTs)},
            {"petsLastDailyFeedTs", me.petsLastDailyFeedTs},
            {"showLockedPet", me.activePetId.empty() && me.location >= kinds.front().unlockLocation}};
}

Json GetActivePet(World& world, Player&, const Json& data) {
    auto& owner = world.Get(data.at("userGlobalId"));
    if (!owner.activePetId.empty()) return PetOf(world, owner, owner.activePetId).View();

    // A player with no active pet is answered with a default pet under an empty id, so the reply
    // keeps its shape.
    auto none = ToJson(Pet{});
    none.update({{"id", ""}, {"type", "None"}, {"unlockConditions", Json::array()}});
    return none;
}

Json UnlockPet(World& world, Player& me, const Json& data) {
    const auto pet = PetOf(world, me, data.at("id"));
    if (me.location < pet.kind.unlockLocation) Refuse(kNotAllowed, "{} hatches in a later village", pet.kind.id);
    pet.state.isUnlocked = true;
    // The game shows a first pet as selected from here on, even if it quits before asking to activate it.
    if (me.activePetId.empty()) me.activePetId = pet.kind.id;
    return pet.View();
}

Json ActivatePet(World& world, Player& me, const Json& data) {
    const auto pet = HatchedPetOf(world, me, data);
    me.activePetId = pet.kind.id;
    return pet.View();
}

Json FeedPetByDailyFood(World& world, Player& me, const Json& data) {
    const auto pet = HatchedPetOf(world, me, data);
    // A second feeding within a day changes nothing and is not refused; the reply just shows the
    // pet as it is.
    if (world.now >= me.petsLastDailyFeedTs + kDay) {
        me.petsLastDailyFeedTs = world.now;
        pet.Feed(world.now, world.balance.pets.dailyFoodSeconds, pet.Tier().rewardFreeFoodExp);
    }
    return pet.View();
}

Json FeedPetByPremiumFood(World& world, Player& me, const Json& data) {
    const auto pet = HatchedPetOf(world, me, data);
    if (me.petsPremiumFoodPacksCount > 0) {
        --me.petsPremiumFoodPacksCount;
        pet.Feed(world.now, world.balance.pets.premiumFoodSeconds, pet.Tier().rewardPermiumFoodExp);
    }
    return pet.View();
}

Json UseExpElixir(World& world, Player& me, const Json& data) {
    const auto pet = HatchedPetOf(world, me, data);
    // The dose stops at the experience the current level needs. With a cap of 100, 70 gained and
    // 50 in the bottle, 30 are used and 20 stay. At the top level, or when the cap is already
    // passed, none is used.
    const auto missing = pet.IsAtTop() ? 0 : std::max<std::int64_t>(pet.Tier().levelUpExpCap - pet.state.exp, 0);
    const auto dose = std::min(missing, me.petsExpElixirVolume);
    me.petsExpElixirVolume -= dose;
    pet.Gain(dose);
    return pet.View();
}

Json LevelUpPet(World& world, Player& me, const Json& data) {
    const auto pet = PetOf(world, me, data.at("id"));
    // Experience is not spent on a level, so each cap is compared with the running total: 250
    // against caps of 100, 200 and 400 rises two levels. The stars come from the tier being left,
    // as the level goes up after the body.
    for (; !pet.IsAtTop() && pet.state.exp >= pet.Tier().levelUpExpCap; ++pet.state.level) me.stars += pet.Tier().stars;
    return pet.View();
}

}  // namespace server
