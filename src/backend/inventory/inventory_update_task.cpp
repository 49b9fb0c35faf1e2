#include "backend/inventory/inventory_update_task.h"

#include "backend/hooks.h"
#include "backend/request_manager.h"
#include "core/state/inventory.h"

namespace Scripts {
namespace {

using Flag = InventoryFlags;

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
    if (HasFlag(flags, Flag::coins)) live.Coins.SetValue(fetched.Coins);
    if (HasFlag(flags, Flag::shields)) live.Shields.SetValue(fetched.Shields);
    if (HasFlag(flags, Flag::spins)) live.Spins.SetValue(fetched.Spins);
    if (HasFlag(flags, Flag::stars)) live.Stars.SetValue(fetched.Stars);
    if (HasFlag(flags, Flag::buildingsLevels)) live.buildingsLevels = fetched.buildingsLevels;
    if (HasFlag(flags, Flag::buildingsBroken)) live.buildingsBroken = fetched.buildingsBroken;
    if (HasFlag(flags, Flag::lastSpinTickTs) && fetched.LastSpinTickTs.Value() != 0) {
        live.LastSpinTickTs.SetValue(fetched.LastSpinTickTs);
    }
    StorePetValues(flags, fetched);
}

void ShowValues(Flag flags, const Inventory& fetched) {
    const auto& hooks = BackendHooks::Get();
    if (HasFlag(flags, Flag::coins)) hooks.ShowCoins(fetched.Coins);
    if (HasFlag(flags, Flag::shields)) hooks.ShowShields(fetched.Shields);
    if (HasFlag(flags, Flag::spins)) Inventory::Instance().Spins.SetValue(fetched.Spins);
    if (HasFlag(flags, Flag::stars)) hooks.ShowStars(fetched.Stars);
    if (!hooks.IsForeignVillageShown()) {
        if (HasFlag(flags, Flag::buildingsLevels)) hooks.ShowBuildingLevels(fetched.buildingsLevels);
        if (HasFlag(flags, Flag::buildingsBroken)) hooks.ShowBrokenBuildings(fetched.buildingsBroken);
    }
    if (HasFlag(flags, Flag::petsExpElixirVolume | Flag::petsPremiumFoodPacksCount | Flag::petsLastDailyFeedTs)) {
        StorePetValues(flags, fetched);
        hooks.RefreshPetButtons();
    }
}

Task<> ApplyWhenFetched(InventoryUpdateTask update, void (*apply)(Flag, const Inventory&)) {
    if (const auto fetched = co_await update.updateTask) apply(update.flags, *fetched);
}

}  // namespace

InventoryUpdateTask::InventoryUpdateTask(InventoryFlags flags, bool applyToInventory, bool applyToVisual)
    : flags(flags), updateTask(RequestManager::Instance().GetInventoryData(flags)) {
    if (applyToInventory) ApplyToInventory();
    if (applyToVisual) ApplyToVisual();
}

Task<std::shared_ptr<Inventory>> InventoryUpdateTask::Update(InventoryFlags flags, bool applyToInventory,
                                                             bool applyToVisual) {
    return InventoryUpdateTask(flags, applyToInventory, applyToVisual).updateTask;
}

Task<> InventoryUpdateTask::ApplyToInventory() const { return ApplyWhenFetched(*this, StoreValues); }

Task<> InventoryUpdateTask::ApplyToVisual() const { return ApplyWhenFetched(*this, ShowValues); }

}  // namespace Scripts
