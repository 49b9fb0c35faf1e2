#pragma once

#include "ui/motion/tween_transition.h"
#include "ui/screens/ui_screen.h"
#include "ui/widgets/widget.h"

namespace Scripts {

class VillagePreset;

/// Shows a marker over each broken building of the player's village. A tap on one opens the build menu.
class FixVillage_Widget : public Widget {
public:
    /// The marker's template, which carries a button.
    Ref<Node> fixIcon;
    TweenTransition buttonsTransition;
    FIELDS(fixIcon, buttonsTransition)

    /// Both do nothing while the village screen is hidden. The first takes the flags from the inventory.
    void SetUpFixText();
    void SetUpFixText(const std::vector<bool>& brokens);
    /// Removes the markers; the next refresh places them anew.
    void ResetFixText();
    void HideFixItem(int buildingNum);
    void HideFixButtons();

protected:
    void OnAwake() override;

private:
    void OnScreenSwitched(UIScreen from, UIScreen to);
    void PlaceMarkers(const Ref<VillagePreset>& village);

    /// The village that the markers were placed for.
    Ref<VillagePreset> villageInstance;
    /// By building number.
    std::vector<Ref<Node>> fixInstances;
};

}  // namespace Scripts
