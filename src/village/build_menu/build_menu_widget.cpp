/*
 * Fills the panel with one row per priced building and slides it in and out. The rows load in the
 * background from OnAwake on, and ApplyVillage waits for them, so it may be called before they
 * exist. Taps on a row lead to BuildingManager::Upgrade.
 */
#include "village/build_menu/build_menu_widget.h"

#include "core/assets/asset_manager.h"
#include "engine/tween/tweens.h"
#include "ui/hooks.h"
#include "village/build_menu/build_menu_item.h"
#include "village/building_manager.h"
#include "village/model/village_preset.h"
#include "village/model/village_prices.h"
#include "village/village_hud.h"

namespace Scripts {

REGISTER_CLASS(BuildMenu_Widget);

void BuildMenu_Widget::OnAwake() {
    bg_alpha = background->color.a;
    UIHooks::Get().IsVillageComplete.Set(this, &BuildMenu_Widget::isItemsComplete);
    itemsLoading = CreateItems(VillagePrices::BuildingCount());
}

Task<> BuildMenu_Widget::CreateItems(int upgradablesNum) {
    const auto row = co_await AssetManager::Instance().LoadAssetTask<BuildMenu_Item>(itemReference, "BuildMenu_Widget");
    for (int i = 0; i < upgradablesNum; ++i) items.push_back(Instantiate(row, itemsContainer));
}

Task<> BuildMenu_Widget::ApplyVillage(Ref<VillagePreset> village) {
    co_await itemsLoading;
    if (!village) co_return;
    const auto buy = [](int building, bool isBroken) { BuildingManager::Instance().Upgrade(building, isBroken); };
    for (int i = 0; i < std::ssize(items); ++i) items[i]->SetVisual(village, i, buy);
}

bool BuildMenu_Widget::isItemsComplete() const {
    // The check for an empty list matters because all_of is true for one, which would report a
    // complete village before the rows have loaded.
    return !items.empty() && std::ranges::all_of(items, [](const auto& item) { return item->IsComplete(); }) &&
           !BuildingManager::Instance().IsLastVillage();
}

void BuildMenu_Widget::ToggleVisualChange(bool value) {
    for (const auto& item : items) item->ToggleCanChangeVisual(value);
}

void BuildMenu_Widget::OnRootEnable() {
    root->SetAnchoredPosition(rootOffset * *UIManager::Resolution);
    background->color.a = 0;
    Slide(Vec2(0), bg_alpha, showTransition);
}

// Does not call the base version, which would deactivate the node and hide the slide.
void BuildMenu_Widget::OnHide() { Slide(rootOffset * *UIManager::Resolution, 0, hideTransition); }

void BuildMenu_Widget::Slide(Vec2 position, float alpha, const TweenTransition& transition) {
    // A slide may begin while the opposite one is still running; the old tweens would pull against
    // the new ones.
    KillTweens(root);
    KillTweens(background);
    transition.Slide(root, position);
    transition.Fade(background, alpha);
}

}  // namespace Scripts
