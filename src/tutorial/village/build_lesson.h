#pragma once

#include "tutorial/tutorial_behaviour.h"

#include <optional>

namespace Scripts {

/// What the two lessons share that lead the player through the build menu to a new building.
class BuildLesson : public TutorialBehaviour {
public:
    Ref<Node> yourFirstVillagePopup;
    TweenTransition yourFirstVillageUpscale, yourFirstVillageDownscale;
    /// From the bottom left of the safe area to the finger on the build button.
    Vec2 buildBtnFingerOffset{0};
    /// From a buy button to the finger on it.
    Vec2 buildWidgetFingerOffset{0};
    float fingerRotation = 0;
    /// Seconds to read the popup before the finger comes to the build button, and the same in the menu.
    float buildButtonDelay = 2, fingerDelay = 0;
    float fingerBlinkPeriod = 2;
    FIELDS_AFTER(TutorialBehaviour, yourFirstVillagePopup, yourFirstVillageUpscale, yourFirstVillageDownscale,
                 buildBtnFingerOffset, buildWidgetFingerOffset, fingerRotation, buildButtonDelay, fingerDelay,
                 fingerBlinkPeriod)

    /// The first building of the village on show whose next level or repair the player can pay for.
    static std::optional<int> FirstAffordableBuilding();
    /// Whether the build button and a tap on a building open the build menu.
    static void AllowOpeningMenu(bool isAllowed);

protected:
    /// Finishes with the click on the build button, and leaves AllowOpeningMenu off.
    Task<> LeadToBuildMenu();
    /// Keeps the player in the menu and points at a row until anything is bought, or refused. Yields, once the works
    /// are over, whether something was built.
    Task<bool> LeadToPurchase(int row);

private:
    Task<> UntilBuyClick(int row);
};

}  // namespace Scripts
