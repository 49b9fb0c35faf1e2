/*
 * Hands lists of levels and broken flags to the buildings of a village, matched by index.
 * Upgradable::SetActive takes both values at once, so SetLevels passes the present flag along and
 * SetBrokens the `real` level. Frozen buildings ignore all three setters.
 */
#include "village/model/village_preset.h"

#include "backend/request_manager.h"

namespace Scripts {

REGISTER_CLASS(VillagePreset);

void VillagePreset::Awake() {
    for (const auto& target : raidTargets) target->SetActive(false);
}

void VillagePreset::SetValues(const PresetValues& values) {
    // Removes the locker on every way out, even when a list that is too short makes `at` throw.
    const auto unlock = Finally([] { RequestManager::RefreshFocusLockers->Remove(kBuildLocker); });
    for (int i = 0; i < BuildingCount(); ++i) {
        upgradables[i].SetActive(values.buildingsLevels.at(i), values.buildingsBroken.at(i));
    }
}

void VillagePreset::SetLevels(const std::vector<int>& values) {
    for (int i = 0; i < BuildingCount(); ++i) upgradables[i].SetActive(values.at(i), upgradables[i].isBroken);
}

void VillagePreset::SetBrokens(const std::vector<bool>& values) {
    for (int i = 0; i < BuildingCount(); ++i) upgradables[i].SetActive(upgradables[i].real, values.at(i));
}

void VillagePreset::ToggleCanChangeVisual(bool value) {
    for (auto& building : upgradables) building.IsCanChangeVisual = value;
}

// One building that can still change makes this false; a village without buildings counts as
// frozen.
bool VillagePreset::IsFrozen() const { return std::ranges::none_of(upgradables, &Upgradable::IsCanChangeVisual); }

}  // namespace Scripts
