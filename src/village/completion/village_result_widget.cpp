/*
 * Runs the result screen from the darkening to the departure for the next village. The next button
 * starts the map's ascent, which in turn calls BuildAndRefresh to put up the new village. The
 * ascension task is kept as a member, so the button can tell whether an ascent is already under
 * way.
 */
#include "village/completion/village_result_widget.h"

#include "core/analytics/current_level_data.h"
#include "engine/controls/button.h"
#include "village/build_menu/build_menu_widget.h"
#include "village/building_manager.h"
#include "village/completion/celebration.h"
#include "village/completion/confetti.h"
#include "village/map/villages_map_widget.h"
#include "village/overlay/fix_village_widget.h"
#include "village/village_hud.h"

namespace Scripts {

REGISTER_CLASS(VillageResult_Widget);

void VillageResult_Widget::OnAwake() {
    nextButton->onClick.Add(this, &VillageResult_Widget::OnNextClick);
    bragButton->onClick.Add(this, [] { ++CurrentLevelData::Current().fbrag; });
}

void VillageResult_Widget::OnRootEnable() { celebration->Darken(); }

void VillageResult_Widget::OnShow() {
    // Not awaited, so the build menu is frozen at once and not after the panel has scaled in.
    celebration->Begin();
    VillageHud::BuildMenu()->ToggleVisualChange(false);
}

void VillageResult_Widget::OnHide() { celebration->End(); }

// Celebration::End takes the confetti away only once the panel has shrunk.
void VillageResult_Widget::OnHideContent() { celebration->confetti->HideConfetti(); }

void VillageResult_Widget::OnNextClick() {
    celebration->StopSalutes();
    // Further presses during an ascent do nothing. The first one works because a task that was
    // never started counts as finished.
    if (ascension.IsFinished()) ascension = AscendVillage();
}

Task<> VillageResult_Widget::AscendVillage() {
    // Location was moved on before this screen opened, so the village being left is one below it:
    // at Location 4 the ascent starts from 3.
    co_await VillageHud::Map()->AscendAnimation(Inventory::Instance().Location - 1,
                                                [self = Ref(this)] { return self->BuildAndRefresh(); });
    VillageHud::Markers()->ResetFixText();
}

// The old village stays frozen to its end, so that nothing takes it for one that is still to be left.
Task<> VillageResult_Widget::BuildAndRefresh() {
    co_await BuildingManager::Instance().PrepereAndBuild();
    VillageHud::Markers()->ResetFixText();
}

}  // namespace Scripts
