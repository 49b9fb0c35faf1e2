#pragma once

#include "ui/widgets/widget.h"

namespace engine {
class Button;
}

namespace Scripts {

class Celebration;

/// Congratulates the player on a completed village, and leads on to the map and the next one.
class VillageResult_Widget : public Widget {
public:
    Ref<Button> nextButton;
    Ref<Button> bragButton;
    Ref<Celebration> celebration;
    FIELDS(nextButton, bragButton, celebration)

    void OnAwake() override;
    void OnRootEnable() override;
    void OnShow() override;
    void OnHide() override;
    /// Takes the confetti away at once.
    void OnHideContent();

private:
    void OnNextClick();
    Task<> AscendVillage();
    Task<> BuildAndRefresh();

    Task<> ascension;
};

}  // namespace Scripts
