#pragma once

#include "ui/popups/popup.h"

namespace engine {
class Button;
}

namespace Scripts {

class Celebration;

/// Congratulates the player on the last village of the game, which leads nowhere further.
class LastVillage_Popup : public Popup {
public:
    Ref<Button> nextButton;
    Ref<Celebration> celebration;
    /// The second panel, which holds the button and follows the first after `timeToShowPopup` seconds.
    Ref<Node> popupContent;
    float timeToShowPopup = 2;
    TweenTransition popupShowTransition;
    FIELDS_AFTER(Popup, nextButton, celebration, popupContent, timeToShowPopup, popupShowTransition)

    static Ref<LastVillage_Popup> Initialize(std::function<void()> onHideComplete = {});

protected:
    Task<> OnShow() override;
    Task<> OnHide() override;

private:
    void OnNextClick();
};

}  // namespace Scripts
