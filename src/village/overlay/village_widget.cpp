/*
 * Turns taps on the village into openings of the build menu. A press looks up the building under
 * the finger and keeps its screen rectangle; the click that follows switches screens only if it
 * ends inside that same rectangle. The buildings come from the village set last, and until one is
 * set no press finds any.
 */
#include "village/overlay/village_widget.h"

#include "core/extensions/transform_extension.h"
#include "engine/canvas/label.h"
#include "engine/graphics/camera.h"
#include "village/model/village_builder.h"
#include "village/model/village_preset.h"
#include "village/village_hud.h"

namespace Scripts {

REGISTER_CLASS(Village_Widget);

void Village_Widget::SetVilage(Ref<VillagePreset> shown, bool isEnemy) {
    village = std::move(shown);
    isEnemyVillage = isEnemy;
    title->node->Parent()->SetActive(!isEnemy);
    if (!isEnemy) title->SetText(village->builder->KindOf(Inventory::Instance().Location).villageName);
}

void Village_Widget::OnPointerDown(const PointerEvent& event) {
    rectDown = BuildingAt(event.position);
    // The press may be the start of a swipe between screens.
    event.PassOn();
}

void Village_Widget::OnPointerClick(const PointerEvent& event) {
    if (rectDown && rectDown->Contains(event.position)) UIManager::Instance().SwitchScreen(UIScreen::BuildMenu);
}

std::optional<Rect> Village_Widget::BuildingAt(Vec2 screenPoint) const {
    if (!village) return std::nullopt;
    // Where two rectangles overlap on screen, the earlier building in the list wins. One without a
    // current model cannot be tapped.
    for (const auto& building : village->upgradables) {
        const auto model = building.GetCurrentBuilding();
        if (!model) continue;
        const Rect rect = BoundsExtension::GetRectangle(TransformExtension::GetBounds(model), Camera::Main());
        if (rect.Contains(screenPoint)) return rect;
    }
    return std::nullopt;
}

}  // namespace Scripts
