/*
 * Converts players to and from their stored JSON, and reads or edits single values in it by path.
 * Loading skips unknown keys, while an edit refuses them and must also pass the checks against the
 * balance. An edit is made on a JSON copy, which replaces the player once everything has passed.
 */
#include "server/state/player.h"

#include <algorithm>

#include "server/support/lookup.h"
#include "server/support/record.h"

namespace server {
namespace {

// Turns raidTarget.maxReward into /raidTarget/maxReward. An empty path stands for the whole
// player.
Json::json_pointer PointerTo(std::string path) {
    std::ranges::replace(path, '.', '/');
    return Json::json_pointer(path.empty() ? "" : "/" + path);
}

void CheckPlayer(const Player& player, const Balance& balance) {
    const auto require = [](bool holds, const char* rule) {
        if (!holds) throw std::runtime_error(rule);
    };
    require(player.location >= 0 && player.location < balance.Locations(), "there is no such location");
    // The sizes are settled before the loop below subscripts both vectors.
    require(player.buildingsLevels.size() == kBuildings && player.buildingsBroken.size() == kBuildings,
            "a village has five buildings");
    for (int building = 0; building < kBuildings; ++building) {
        // A repair adds a level, so a broken building needs room for one: with a top level of 5 it
        // may be at 4 at most.
        const int top = balance.TopLevel() - (player.buildingsBroken[building] ? 1 : 0);
        require(player.buildingsLevels[building] >= 0 && player.buildingsLevels[building] <= top,
                "a level is out of range; a broken building is below the top one");
    }
    for (const auto& [id, pet] : player.pets) {
        const auto* kind = FindById(balance.pets.kinds, id);
        // A pet's level must be a valid index into its tiers: five tiers allow levels 0 to 4.
        require(kind && pet.level >= 0 && pet.level < std::ssize(kind->tiers), "there is no such pet or pet level");
    }
}

}  // namespace

// Derived from the finished tutorials, with no flag of its own that could disagree with them. Bots
// are outside from the start.
bool Player::InSandbox() const { return !isBot && !Contains(finishedTutorials, kMandatoryTutorial); }

// Counts levels above 0, so a broken building that still has a level counts as standing.
int Player::BuildingsStanding() const { return kBuildings - int(std::ranges::count(buildingsLevels, 0)); }

void Player::Receive(const Bundle& bundle) {
    coins += bundle.coins;
    spins += bundle.spins;
    petsExpElixirVolume += bundle.petExp;
    petsPremiumFoodPacksCount += bundle.petFood;
}

std::string Serialise(const Player& player) { return ToText(ToJson(player)); }

Player Deserialise(const std::string& state) {
    return RecordReader(RecordReader::UnknownKeys::Skip, "stored player").Read<Player>(Json::parse(state));
}

std::string ValueAt(const Player& player, const std::string& path) {
    const auto state = ToJson(player);
    if (!state.contains(PointerTo(path))) throw std::runtime_error("a player has no " + path);
    return ToText(state.at(PointerTo(path)));
}

void SetValueAt(Player& player, const std::string& path, const std::string& json, const Balance& balance) {
    auto state = ToJson(player);
    try {
        // This creates a key that is missing, which allows a new entry in a map such as pets. A
        // misspelt field is caught by the strict reader below.
        state[PointerTo(path)] = Json::parse(json);
    } catch (const Json::exception& error) {
        throw std::runtime_error(fmt::format("cannot set {} to {}: {}", path, json, error.what()));
    }
    auto changed = RecordReader(RecordReader::UnknownKeys::Refuse, "player").Read<Player>(state);
    // The world and the database file the player under this id, so a change would separate the
    // two.
    if (changed.globalId != player.globalId) throw std::runtime_error("a player's id cannot change");
    CheckPlayer(changed, balance);
    player = std::move(changed);
}

}  // namespace server
