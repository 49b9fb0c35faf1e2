/*
 * Copies the values that a reply brought into the live inventory and leaves the others as they
 * are. The type of a value picks the SetIfSent overload: a plain number is absent at -1, an
 * optional when it is empty. Time texts and the server's seconds are tested by themselves.
 */
#include "backend/inventory/i_data.h"

#include "core/state/inventory.h"

namespace Scripts {
namespace {

// T is deduced from the target alone, and the sent number converts to it.
template <class T>
void SetIfSent(AttentibleValue<T>& target, std::type_identity_t<T> sent) {
    if (sent != -1) target.SetValue(sent);
}

template <class Target, class T>
void SetIfSent(Target& target, const std::optional<T>& sent) {
    if (sent) target = *sent;
}

}  // namespace

void IData::ApplyToInventory() const {
    auto& inventory = Inventory::Instance();
    SetIfSent(inventory.Location, location);
    SetIfSent(inventory.Spins, spins);
    SetIfSent(inventory.globalId, globalId);
    SetIfSent(inventory.username, username);
    SetIfSent(inventory.photo, photo);
    if (!lastSpinTick.empty()) inventory.LastSpinTick.SetValue(std::optional(lastSpinTick));
    if (!lastSpinTickTs.empty()) inventory.LastSpinTickTs.SetValue(std::int64_t{std::stoll(lastSpinTickTs)});
    if (!serverTime.empty()) inventory.serverTime = serverTime;
    // Zero counts as absent here, whereas SetIfSent would store it.
    if (serverTimeTs > 0) inventory.serverTimeTs.SetValue(serverTimeTs);
    SetIfSent(inventory.buildingsLevels, buildingsLevels);
    SetIfSent(inventory.buildingsBroken, buildingsBroken);
    SetIfSent(inventory.Coins, coins);
    SetIfSent(inventory.Stars, stars);
    SetIfSent(inventory.Shields, shields);
    SetIfSent(inventory.PetsExpElixirVolume, petsExpElixirVolume);
    SetIfSent(inventory.PetsPremiumFoodPacksCount, petsPremiumFoodPacksCount);
    // The target receives the optional itself, so without this test an absent value would clear
    // it.
    if (petsLastDailyFeed) inventory.PetsLastDailyFeed.SetValue(petsLastDailyFeed);
    SetIfSent(inventory.PetsLastDailyFeedTs, petsLastDailyFeedTs);
    SetIfSent(inventory.finishedTutorials, finishedTutorials);
    SetIfSent(inventory.inTutorialSandbox, inTutorialSandbox);
}

}  // namespace Scripts
