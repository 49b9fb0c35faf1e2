#pragma once

#include "engine/assets/asset_reference.h"
#include "ui/motion/tween_transition.h"
#include "ui/widgets/widget.h"

namespace engine {
class Image;
}

namespace Scripts {

class BuildMenu_Item;
class VillagePreset;

/// The panel that slides in over the village, with a row for each building.
class BuildMenu_Widget : public Widget {
public:
    Ref<Image> background;
    Ref<Node> root;
    /// Where the panel hides, in reference resolutions.
    Vec2 rootOffset{0};
    TweenTransition showTransition;
    TweenTransition hideTransition;
    AssetReference itemReference;
    Ref<Node> itemsContainer;
    FIELDS(background, root, rootOffset, showTransition, hideTransition, itemReference, itemsContainer)

    /// By building number. Empty until the row template has loaded.
    std::vector<Ref<BuildMenu_Item>> items;

    /// Binds the rows to a village as soon as they exist.
    Task<> ApplyVillage(Ref<VillagePreset> village);
    /// Nothing is left to buy and a next village awaits.
    bool isItemsComplete() const;
    /// False freezes the buildings of the bound village.
    void ToggleVisualChange(bool value);

    void OnAwake() override;
    void OnRootEnable() override;
    void OnHide() override;

private:
    Task<> CreateItems(int upgradablesNum);
    void Slide(Vec2 position, float alpha, const TweenTransition& transition);

    float bg_alpha = 0;
    Task<> itemsLoading;
};

}  // namespace Scripts
