#include "village/completion/last_village_popup.h"

#include "engine/controls/button.h"
#include "village/build_menu/build_menu_widget.h"
#include "village/building_manager.h"
#include "village/completion/celebration.h"
#include "village/village_hud.h"

namespace Scripts {

REGISTER_CLASS(LastVillage_Popup);

Ref<LastVillage_Popup> LastVillage_Popup::Initialize(std::function<void()> onHideComplete) {
    return CreateWithCallback<LastVillage_Popup>(std::move(onHideComplete));
}

Task<> LastVillage_Popup::OnShow() {
    nextButton->onClick.RemoveAll(this);
    nextButton->onClick.Add(this, &LastVillage_Popup::OnNextClick);
    popupContent->SetLocalScale(0);
    celebration->Darken();
    // Before the first wait, so that it can never follow the thaw in OnHide.
    VillageHud::BuildMenu()->ToggleVisualChange(false);
    co_await celebration->Begin();

    co_await Delay(timeToShowPopup);
    popupShowTransition.Scale(popupContent, 1);
}

void LastVillage_Popup::OnNextClick() {
    celebration->StopSalutes();
    Hide();
}

Task<> LastVillage_Popup::OnHide() {
    // The player stays here, and has to see the attacks that landed meanwhile and those to come.
    VillageHud::BuildMenu()->ToggleVisualChange(true);
    BuildingManager::Instance().UpdateVillageBuildings();
    co_await celebration->End();
}

}  // namespace Scripts
