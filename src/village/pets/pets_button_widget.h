#pragma once

#include "ui/widgets/widget.h"

namespace Scripts {

class PetVisuals;

/// The active pet, alive beside the slot machine, and the way to the pet screen.
class PetsButton_Widget : public Widget {
public:
    Ref<PetVisuals> visuals;
    Ref<Node> hungryBubble;
    Ref<Button> button;
    Vec2 shownPosition{0}, hidePosition{0};
    TweenTransition showTransition;
    FIELDS(visuals, hungryBubble, button, shownPosition, hidePosition, showTransition)

    /// Has the server level up every pet that is due, then refreshes.
    Task<> Initialize();
    /// Shows the button once the first-play tutorial is over and there is a pet or an egg for it, and else hides it.
    void RefreshPetState();

    void OnShow() override { RefreshPetState(); }
    void OnRootEnable() override { RefreshPetState(); }

private:
    void ShowVisual() const;
};

}  // namespace Scripts
