/*
 * Fetches chosen inventory values and applies them to the live inventory or the widgets, without
 * letting an older reply replace a newer one. Each fetch takes a serial as it starts, and two
 * ledgers hold, by flag, the newest serial stored and the newest shown. An apply waits for the
 * shared fetch, claims the flags that no later serial holds, and passes only those on. The static
 * methods let replies from elsewhere take part in the same numbering.
 */
#include "backend/inventory/inventory_update_task.h"

#include "backend/hooks.h"
#include "backend/request_manager.h"
#include "core/state/inventory.h"

namespace Scripts {
namespace {

using Flag = InventoryFlags;

// Serves both applies, because showing the pet values stores them too.
void StorePetValues(Flag flags, const Inventory& fetched) {
    auto& live = Inventory::Instance();
    if (HasFlag(flags, Flag::petsExpElixirVolume)) live.PetsExpElixirVolume.SetValue(fetched.PetsExpElixirVolume);
    if (HasFlag(flags, Flag::petsPremiumFoodPacksCount)) {
        live.PetsPremiumFoodPacksCount.SetValue(fetched.PetsPremiumFoodPacksCount);
    }
    if (HasFlag(flags, Flag::petsLastDailyFeedTs)) live.PetsLastDailyFeedTs.SetValue(fetched.PetsLastDailyFeedTs);
}

void StoreValues(Flag flags, const Inventory& fetched) {
    auto& live = Inventory::Instance();
    if (HasFlag(flags, Flag::coins)) {
        // Counts each store of coins, even one that leaves the amount the same.
        ++live.coinRefreshes;
        live.Coins.SetValue(fetched.Coins);
    }
    if (HasFlag(flags, Flag::shields)) live.Shields.SetValue(fetched.Shields);
    if (HasFlag(flags, Flag::spins)) live.Spins.SetValue(fetched.Spins);
    if (HasFlag(flags, Flag::stars)) live.Stars.SetValue(fetched.Stars);
    if (HasFlag(flags, Flag::buildingsLevels)) live.buildingsLevels = fetched.buildingsLevels;
    if (HasFlag(flags, Flag::buildingsBroken)) live.buildingsBroken = fetched.buildingsBroken;
    // A fetched tick of zero is passed over, which keeps the one already stored.
    if (HasFlag(flags, Flag::lastSpinTickTs) && fetched.LastSpinTickTs.Value() != 0) {
        live.LastSpinTickTs.SetValue(fetched.LastSpinTickTs);
    }
    StorePetValues(flags, fetched);
}

void ShowValues(Flag flags, const Inventory& fetched) {
    const auto& hooks = BackendHooks::Get();
    if (HasFlag(flags, Flag::coins)) hooks.ShowCoins(fetched.Coins);
    if (HasFlag(flags, Flag::shields)) hooks.ShowShields(fetched.Shields);
    // The hooks have none for spins, so showing them means setting the live value.
    if (HasFlag(flags, Flag::spins)) Inventory::Instance().Spins.SetValue(fetched.Spins);
    if (HasFlag(flags, Flag::stars)) hooks.ShowStars(fetched.Stars);
    // While another player's village is on show, the player's own buildings must not be drawn over
    // it.
    if (!hooks.IsForeignVillageShown()) {
        if (HasFlag(flags, Flag::buildingsLevels)) hooks.ShowBuildingLevels(fetched.buildingsLevels);
        if (HasFlag(flags, Flag::buildingsBroken)) hooks.ShowBrokenBuildings(fetched.buildingsBroken);
    }
    // One of the three is enough. The values are stored first, because the refresh hook is given
    // none.
    if (HasFlag(flags, Flag::petsExpElixirVolume | Flag::petsPremiumFoodPacksCount | Flag::petsLastDailyFeedTs)) {
        StorePetValues(flags, fetched);
        hooks.RefreshPetButtons();
    }
}

/// For each value, the serial of the newest fetch that has been applied.
using ApplyLedger = std::map<Flag, int>;

PerRun<int> fetchesStarted;
// A flag that no fetch has claimed yet reads as 0 through the map's operator[], so it holds nobody
// back.
PerRun<ApplyLedger> storedFetches;
PerRun<ApplyLedger> shownFetches;

/// The flags for which the update is not out of date, which it thereby takes over.
Flag ClaimFreshValues(const InventoryUpdateTask& update, bool isShowing) {
    auto fresh = update.flags;
    for (const auto& [field, flag] : Enumerators<Flag>()) {
        if (!HasFlag(fresh, flag)) continue;
        // Showing spins stores them.
        int& newest = (isShowing && flag != Flag::spins ? *shownFetches : *storedFetches)[flag];
        // With 7 as the newest, update 5 loses the flag and the 7 stays, while update 9 keeps it
        // and is recorded. An equal serial keeps it too, so one fetch can be applied twice.
        if (newest > update.serial) fresh = Without(fresh, flag);
        newest = std::max(newest, update.serial);
    }
    return fresh;
}

// Takes the update by value, so the coroutine has its own copy after the caller's object is gone.
Task<> ApplyWhenFetched(InventoryUpdateTask update, bool isShowing) {
    const auto fetched = co_await update.updateTask;
    // Claiming waits until the record is there, so a fetch that yields null takes no flag from an
    // older one.
    if (fetched) (isShowing ? ShowValues : StoreValues)(ClaimFreshValues(update, isShowing), *fetched);
}

}  // namespace

InventoryUpdateTask::InventoryUpdateTask(InventoryFlags flags, bool applyToInventory, bool applyToVisual)
    : flags(flags), updateTask(RequestManager::Instance().GetInventoryData(flags)), serial(NextSerial()) {
    // The applies are asked for before the holder can await updateTask, so whoever awaits it
    // afterwards finds them done.
    if (applyToInventory) ApplyToInventory();
    if (applyToVisual) ApplyToVisual();
}

Task<std::shared_ptr<Inventory>> InventoryUpdateTask::Update(InventoryFlags flags, bool applyToInventory,
                                                             bool applyToVisual) {
    return InventoryUpdateTask(flags, applyToInventory, applyToVisual).updateTask;
}

int InventoryUpdateTask::NextSerial() { return ++*fetchesStarted; }

bool InventoryUpdateTask::ClaimAllValues(int serial) {
    // All entries are tested before the first is written, so a refusal leaves the ledger as it
    // was. What has been shown plays no part.
    if (std::ranges::any_of(*storedFetches, [serial](const auto& entry) { return entry.second > serial; }))
        return false;
    for (const auto& [field, flag] : Enumerators<Flag>()) (*storedFetches)[flag] = serial;
    return true;
}

// Later serials of other values do not matter: with coins at 8 and spins at 3, serial 5 can claim
// spins but not coins.
bool InventoryUpdateTask::ClaimValues(int serial, InventoryFlags flags) {
    const auto isHeld = [flags](const auto& entry) { return HasFlag(flags, entry.first); };
    if (std::ranges::any_of(*storedFetches, [&](const auto& entry) { return isHeld(entry) && entry.second > serial; }))
        return false;
    for (const auto& [field, flag] : Enumerators<Flag>()) {
        if (HasFlag(flags, flag)) (*storedFetches)[flag] = serial;
    }
    return true;
}

// The new serial is above those given out so far, so fetches already started lose these flags in
// both ledgers, and one started afterwards can still win them.
void InventoryUpdateTask::Supersede(InventoryFlags flags) {
    const int serial = NextSerial();
    for (const auto& [field, flag] : Enumerators<Flag>()) {
        if (HasFlag(flags, flag)) (*storedFetches)[flag] = (*shownFetches)[flag] = serial;
    }
}

// With 4 shown and 6 stored, a show of fetch 5 is refused from now on. The maximum keeps a shown
// serial that is already newer.
void InventoryUpdateTask::ShownAsStored(InventoryFlags flags) {
    for (const auto& [field, flag] : Enumerators<Flag>()) {
        if (HasFlag(flags, flag)) (*shownFetches)[flag] = std::max((*shownFetches)[flag], (*storedFetches)[flag]);
    }
}

Task<> InventoryUpdateTask::ApplyToInventory() const { return ApplyWhenFetched(*this, false); }

Task<> InventoryUpdateTask::ApplyToVisual() const { return ApplyWhenFetched(*this, true); }

}  // namespace Scripts
