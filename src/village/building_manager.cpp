/*
 * Loads the village table, builds villages from its templates and keeps the one on screen in step
 * with the inventory and the server. LoadVillageBuilder comes first, as the loading and building
 * methods read the table. Build only puts a village in place of the last one; AdoptAsOwnVillage
 * then marks it as the player's and binds the menu, the markers and the overlay to it. Setup hands
 * the core, the backend and the screens their way in through hooks.
 */
#include "village/building_manager.h"

#include <fmt/format.h>

#include "backend/hooks.h"
#include "backend/request_manager.h"
#include "core/assets/asset_manager.h"
#include "core/hooks.h"
#include "core/logging/logger.h"
#include "core/state/game_state.h"
#include "engine/tasks/combine.h"
#include "slots/slot_machine_widget.h"
#include "slots/slot_skin.h"
#include "ui/hooks.h"
#include "village/build_menu/build_menu_widget.h"
#include "village/model/village_builder.h"
#include "village/model/village_preset.h"
#include "village/overlay/fix_village_widget.h"
#include "village/overlay/village_widget.h"
#include "village/village_hud.h"

namespace Scripts {
namespace {

constexpr const char* kVillageTag = "Village";

Task<std::shared_ptr<SlotSkin>> LoadSkinOf(const VillageBuilder& table, int location) {
    return AssetManager::Instance().LoadAssetTask<SlotSkin>(table.KindOf(location).slotSkinReference,
                                                            fmt::format("SlotSkin{}", table.Wrap(location)));
}

std::optional<std::vector<std::string>> IdentifiersOf(const std::shared_ptr<VillageBuilder>& table) {
    // The table may not have loaded yet, which differs from a table without villages.
    if (!table) return std::nullopt;
    std::vector<std::string> identifiers;
    identifiers.reserve(table->references.size());
    for (const auto& kind : table->references) identifiers.push_back(kind.villageIdentifier);
    return identifiers;
}

/// Belongs to the login, and takes the flows of a longer-lived object with it.
Task<> CancelTasksWithLogin(Ref<Object> object) {
    const auto cancel = Finally([object] { object->CancelTasks(); });
    // Nothing completes this, so the flow can end only by being ended from outside, and that is
    // when `cancel` runs.
    const Completion<> never;
    co_await never;
}

}  // namespace

REGISTER_CLASS(BuildingManager);

void BuildingManager::Setup() {
    auto& core = CoreHooks::Get();
    core.GetVillageIdentifiers.Set(this, [this] { return IdentifiersOf(villageBuilder); });
    core.PreloadVillage.Set(this, [this](int location) { PreloadVillage(location, true); });

    auto& backend = BackendHooks::Get();
    backend.IsForeignVillageShown.Set(this, [this] { return !IsOwnVillageShown(); });
    backend.ShowBuildingLevels.Set(this, &BuildingManager::ShowServerLevels);
    backend.ShowBrokenBuildings.Set(this, &BuildingManager::ShowServerBrokens);

    auto& screens = UIHooks::Get();
    screens.IsUpgrading.Set(this, [this] { return isUpgrading; });
    screens.GetUpgradeCount.Set(this, [this](int building) {
        // No answer until a village stands, rather than a top level of 0.
        return villageInstance ? std::optional(villageInstance->upgradables.at(building).TopLevel()) : std::nullopt;
    });
}

Task<> BuildingManager::LoadVillageBuilder() {
    // Every flag and lock is held by a guard of some flow, so ending the flows resets them all.
    CancelTasks();
    CancelTasksWithLogin(this);
    return LoadTable();
}

Task<> BuildingManager::LoadTable() {
    villageBuilder =
        co_await AssetManager::Instance().LoadAssetTask<VillageBuilder>(villageBuilderReference, "VillageTable");
    // The manager outlives a login and this runs for each one, so without the removal
    // TryShowVillageCompleted would be called several times.
    GameState::OnGameLoaded->RemoveAll(this);
    GameState::OnGameLoaded->Add(this, &BuildingManager::TryShowVillageCompleted);
}

Task<> BuildingManager::PreloadVillage(int location, bool withSkin) {
    const int index = villageBuilder->Wrap(location);
    const int row = villageBuilder->RowOf(location);
    Logger::Log(fmt::format("Start village loading i = {}, vOrder = {}", index, row));

    // A preload has a tag of its own, such as Village3 for index 3, while Build loads under the
    // bare one.
    const Task<> village = AssetManager::Instance().LoadAssetTask<VillagePreset>(
        villageBuilder->KindOf(location).templateReference, fmt::format("{}{}", kVillageTag, index));
    // Kept in a member so that others can wait for the load that is under way.
    NextVillageLoading = withSkin ? WhenAll({village, LoadSkinOf(*villageBuilder, location)}) : village;
    co_await NextVillageLoading;
    Logger::Log(fmt::format("End village loading i = {}, vOrder = {}", index, row));
}

Task<Ref<VillagePreset>> BuildingManager::Build(int location, bool unloadPrevious) {
    auto focusLocker = RequestManager::RefreshFocusLockers->Hold(VillagePreset::kBuildLocker);
    const auto reference = villageBuilder->KindOf(location).templateReference;
    // The old village stays in place during the load and is removed only when its successor
    // exists.
    const auto village =
        Instantiate(co_await AssetManager::Instance().LoadAssetTask<VillagePreset>(reference, kVillageTag));
    village->SetBuilder(villageBuilder);

    if (unloadPrevious && villagePreviousID != -1) {
        // Drops the templates held under this tag except the one just used, so a village that
        // follows another of the same kind keeps its template.
        AssetManager::Instance().Unload(kVillageTag, [&](const AssetReference& held) { return held != reference; });
    }
    villagePreviousID = villageBuilder->Wrap(location);
    if (villageInstance) {
        villageInstance->node->SetActive(false);
        Destroy(villageInstance->node);
    }
    villageInstance = village;
    // Each new village counts as foreign until AdoptAsOwnVillage claims it, which keeps
    // UpdateVillageBuildings away from villages that are only visited.
    isOwnVillage = false;
    focusLocker.Dismiss();
    co_return village;
}

Task<> BuildingManager::LoadSlotSkin(int location) {
    const auto skin = co_await LoadSkinOf(*villageBuilder, location);
    SlotMachine_Widget::Find()->ApplySkin(skin);
}

Task<> BuildingManager::PrepereAndBuild() {
    const int location = Inventory::Instance().Location;
    co_await WhenAll({Build(location, false), LoadSlotSkin(location)});
    AdoptAsOwnVillage();
    VillageHud::Toolbar()->SetInventoryShields(Inventory::Instance().Shields);
    SetSelfVillage();
    (*OnVillageCompleted)();
}

Task<> BuildingManager::SetSelfVillage() {
    co_await Build(Inventory::Instance().Location, true);
    AdoptAsOwnVillage();
}

void BuildingManager::AdoptAsOwnVillage() {
    // Set before UpdateVillageBuildings, which returns early for a village that is not the
    // player's own.
    isOwnVillage = true;
    VillageHud::Overlay()->SetVilage(villageInstance, false);
    UpdateVillageBuildings();
}

void BuildingManager::UpdateVillageBuildings() {
    if (!IsOwnVillageShown()) return;
    const auto& inventory = Inventory::Instance();
    // The sites come first, because the rows and markers are drawn from them.
    villageInstance->SetValues({inventory.buildingsLevels, inventory.buildingsBroken});
    VillageHud::BuildMenu()->ApplyVillage(villageInstance);
    VillageHud::Markers()->SetUpFixText();
}

// Needs a standing village and does not ask whose it is; the backend can find out through
// IsForeignVillageShown.
void BuildingManager::ShowServerLevels(const std::vector<int>& levels) {
    villageInstance->SetLevels(levels);
    VillageHud::BuildMenu()->ApplyVillage(villageInstance);
    // During a purchase the animation is still to come, and UpgradeTask checks for completion
    // itself when it ends.
    if (!isUpgrading) AscendIfCompleted();
}

void BuildingManager::ShowServerBrokens(const std::vector<bool>& brokens) {
    villageInstance->SetBrokens(brokens);
    VillageHud::BuildMenu()->ApplyVillage(villageInstance);
    // The markers get the server's list directly, without relying on the inventory having it yet.
    VillageHud::Markers()->SetUpFixText(brokens);
}

}  // namespace Scripts
