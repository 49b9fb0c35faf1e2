/*
 * Decides when the player's village counts as complete, and carries the player over to the next
 * one. CelebrateIfCompleted and AscendIfCompleted pass the same test, IsCompletionDue, and both
 * may lead through ShowVillageCompleted to AscendVillage. That flow tells the server, copies the
 * new location and buildings into the Inventory, and opens the result screen before it fetches
 * fresh parameters and balances. The next village is only preloaded here; the old model stays on
 * show after the flow has ended.
 */
#include <fmt/format.h>

#include "backend/records/pets.h"
#include "backend/records/village.h"
#include "backend/request_manager.h"
#include "core/analytics/analytics_collector.h"
#include "core/analytics/current_level_data.h"
#include "core/logging/logger.h"
#include "core/state/inventory_and_parameters.h"
#include "slots/slot_machine_widget.h"
#include "village/building_manager.h"
#include "village/completion/last_village_popup.h"
#include "village/model/village_builder.h"
#include "village/model/village_preset.h"
#include "village/village_hud.h"

namespace Scripts {
namespace {

constexpr float kAscensionPollInterval = 0.2f;

}  // namespace

// Needs a village on show, as it reads villageInstance unchecked.
bool BuildingManager::IsVillageCompleted() const {
    return std::ranges::all_of(villageInstance->upgradables,
                               [](const Upgradable& site) { return site.real == site.TopLevel(); });
}

// The building asked about must lack exactly one level and the others none. With top levels of 5
// and real levels 5, 5, 4, 5, 5, only building 2 gives true; at 5, 5, 3, 5, 5 none does.
bool BuildingManager::IsLastBuilding(int buildingNum) const {
    for (int i = 0; i < villageInstance->BuildingCount(); ++i) {
        const auto& site = villageInstance->upgradables[i];
        if (site.TopLevel() - site.real != (i == buildingNum ? 1 : 0)) return false;
    }
    return true;
}

// Locations count from 0: of 10 villages, the one at location 9 is the last.
bool BuildingManager::IsLastVillage() const { return villageBuilder->Count() == Inventory::Instance().Location + 1; }

Task<> BuildingManager::TryShowVillageCompleted() {
    while (!*UIManager::WasPopupsCheck || Popup::HasElementsInQueue()) co_await Delay(kAscensionPollInterval);
    // The whole condition is tested only now, after the wait, since the village may have changed
    // or been left meanwhile.
    AscendIfCompleted();
}

// A village that is being left stays on show, complete and frozen, until the next one is built.
bool BuildingManager::IsCompletionDue() const {
    // IsOwnVillageShown comes first because the later tests dereference villageInstance.
    // isAscending falls when AscendVillage ends, while the old village is still there; from then
    // on the freeze is what prevents a second ascension.
    return IsOwnVillageShown() && IsUpgradeFinished() && !isAscending && !villageInstance->IsFrozen() &&
           IsVillageCompleted();
}

void BuildingManager::AscendIfCompleted() {
    if (IsCompletionDue() && !IsLastVillage()) ShowVillageCompleted();
}

void BuildingManager::CelebrateIfCompleted() {
    if (!IsCompletionDue()) return;
    // Sent here and not in ShowVillageCompleted, so an ascension begun through AscendIfCompleted
    // reports nothing.
    AnalyticsCollector::Instance().SendEvent(EventType::farmCompleted);
    if (IsLastVillage()) {
        LastVillage_Popup::Initialize()->Show();
    } else {
        ShowVillageCompleted();
    }
}

void BuildingManager::ShowVillageCompleted() {
    isUpgrading = false;
    Logger::Log(fmt::format("VillageCompleted. Inventory.Instance.location = {}, villageBuilder.references.Length = {}",
                            Inventory::Instance().Location.Value(), villageBuilder->Count()));
    // Not awaited: the flow goes on by itself, and sets isAscending before its first wait.
    AscendVillage();
}

Task<> BuildingManager::AscendVillage() {
    const auto ascending = Hold(isAscending);
    // From the moment the server has moved on, any refresh would raze the village on show.
    villageInstance->ToggleCanChangeVisual(false);
    const auto next = co_await RequestManager::Instance().AscendVillage();
    Logger::Log(fmt::format("AscendVillage(). slotMachine.IsShowingParticles = {}",
                            SlotMachine_Widget::Find()->IsShowingParticles() ? "True" : "False"));
    Logger::Log("AscendVillage(). Village ascended");

    auto& inventory = Inventory::Instance();
    inventory.Location.SetValue(next.location);
    inventory.buildingsBroken = next.buildingsBroken;
    inventory.buildingsLevels = next.buildingsLevels;
    // Not awaited either, so loading overlaps with the stars and the result screen.
    PreloadVillage(next.location, true);
    Logger::Log("AscendVillage(). End PreloadVillage");

    // Counts the holds rather than reading isUpgrading, which ShowVillageCompleted has already
    // cleared.
    co_await WaitUntil([this] { return upgradingHolds == 0 && VillageHud::Toolbar()->IsStarFinished(); });
    Logger::Log("AscendVillage(). Start SwitchScreenTask");
    co_await VillageHud::InsistOnScreen(UIScreen::VillageResult);
    Logger::Log("AscendVillage(). End SwitchScreenTask");

    co_await RequestManager::Instance().GetGameParams();
    co_await RequestManager::Instance().GetInventory();
    InventoryAndParameters::Instance().InitInventoryValuesFromGameParams();
    // The new village may have higher caps, and the counters redraw themselves only when a balance changes.
    VillageHud::Toolbar()->SetInventoryShields(inventory.Shields);
    SlotMachine_Widget::Find()->SetSpinsNumber(inventory.Spins, inventory.Spins);
    co_await RequestManager::Instance().GetGamePetsInfo();
    Logger::Log("AscendVillage(). End OnVillageCompleted");
    CurrentLevelData::StartAt(Inventory::Instance().Location);
}

}  // namespace Scripts
