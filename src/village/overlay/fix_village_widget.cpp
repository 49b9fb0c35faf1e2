/*
 * Shows a marker over each broken building of the player's own village, and a press on one opens
 * the build menu. PlaceMarkers borrows one marker per building, in the order of `upgradables`, so
 * a building's number is also its marker's index. The set is kept until SetUpFixText meets another
 * village instance; until then it only switches the markers and grows them from nothing.
 */
#include "village/overlay/fix_village_widget.h"

#include <fmt/ranges.h>

#include "core/extensions/transform_extension.h"
#include "core/logging/logger.h"
#include "core/pool/dynamic_pool.h"
#include "engine/canvas/coordinates.h"
#include "engine/controls/button.h"
#include "engine/graphics/camera.h"
#include "engine/tween/tweens.h"
#include "village/building_manager.h"
#include "village/model/village_preset.h"
#include "village/overlay/village_widget.h"
#include "village/village_hud.h"

namespace Scripts {
namespace {

Vec3 MarkerPlaceOf(const Upgradable& building) {
    if (building.fixTextAnchor) return building.fixTextAnchor->Position();
    // Without an anchor the marker goes to the middle of the bounds of the first model's parent,
    // so `upgrades` needs at least one entry.
    return TransformExtension::GetBounds(building.upgrades.at(0).gameObject->Parent()).Center();
}

}  // namespace

REGISTER_CLASS(FixVillage_Widget);

void FixVillage_Widget::OnAwake() {
    UIManager::Instance().OnScreenSwitchComplete.Add(this, &FixVillage_Widget::OnScreenSwitched);
}

void FixVillage_Widget::OnScreenSwitched(UIScreen from, UIScreen to) {
    if (to == UIScreen::Village && from != UIScreen::BuildMenu && from != UIScreen::Menu_Village) SetUpFixText();
}

void FixVillage_Widget::SetUpFixText() {
    const auto& brokens = Inventory::Instance().buildingsBroken;
    Logger::Log(fmt::format("SetUpFixText(). Inventory.Instance.buildingsBroken = {}", brokens));
    SetUpFixText(brokens);
}

void FixVillage_Widget::SetUpFixText(const std::vector<bool>& brokens) {
    const auto& manager = BuildingManager::Instance();
    const bool isOnScreen = VillageHud::Overlay()->node->IsActiveInHierarchy();
    Logger::Log(fmt::format("SetUpFixText(). activeInHierarchy = {}", isOnScreen ? "True" : "False"));
    if (!isOnScreen || !manager.IsOwnVillageShown()) return;
    if (villageInstance != manager.villageInstance) PlaceMarkers(manager.villageInstance);

    for (std::size_t i = 0; i < fixInstances.size(); ++i) {
        const auto& marker = fixInstances[i];
        marker->SetActive(brokens.at(i));
        // A growth still running from an earlier call would otherwise compete with the reset to 0.
        KillTweens(marker);
        marker->SetLocalScale(0);
        buttonsTransition.Scale(marker, 1);
    }
}

void FixVillage_Widget::PlaceMarkers(const Ref<VillagePreset>& village) {
    // Must come before the assignment below, as it empties `villageInstance`.
    ResetFixText();
    villageInstance = village;
    for (const auto& building : village->upgradables) {
        const auto marker = DynamicPool::Instance().Get(fixIcon, node);
        const Vec2 screenPoint = Camera::Main()->WorldToScreenPoint(MarkerPlaceOf(building));
        // The place is worked out once, so the marker keeps its spot in the widget if the camera
        // moves afterwards.
        marker->SetLocalPosition(Vec3(ScreenToLocal(*node, screenPoint), 0));
        marker->Get<Button>()->onClick.Add(this, [] { UIManager::Instance().SwitchScreen(UIScreen::BuildMenu); });
        fixInstances.push_back(marker);
    }
}

void FixVillage_Widget::ResetFixText() {
    villageInstance = nullptr;
    for (const auto& marker : std::exchange(fixInstances, {})) {
        // PlaceMarkers registers the listener under `this`; one left on a pooled marker would
        // still fire after the marker is borrowed again.
        marker->Get<Button>()->onClick.RemoveAll(this);
        DynamicPool::Instance().Return(marker);
    }
}

void FixVillage_Widget::HideFixItem(int buildingNum) {
    // Does nothing while no markers are placed. The number must not be negative.
    if (buildingNum < std::ssize(fixInstances)) fixInstances[buildingNum]->SetActive(false);
}

void FixVillage_Widget::HideFixButtons() {
    for (const auto& marker : fixInstances) marker->SetActive(false);
}

}  // namespace Scripts
