#pragma once

#include "tutorial/pets/pet_lesson.h"

namespace Scripts {

/// Walks through the pet screen, one part at a time, as soon as that screen shows. Where the part is a button, the
/// player has to press it.
class PetIntroTutorial : public PetLesson {
public:
    struct PopupData {
        enum class HighlightType {
            None,
            PremiumFeedButtonWithHighlight,
            PetIconWithHighlight,
            PetAbilityStats,
            XPPotion,
            PetAbilityWithHighlight,
            InfoButton
        };
        BOOST_DESCRIBE_NESTED_ENUM(HighlightType, None, PremiumFeedButtonWithHighlight, PetIconWithHighlight,
                                   PetAbilityStats, XPPotion, PetAbilityWithHighlight, InfoButton)

        HighlightType highlight = HighlightType::None;
        Ref<Node> popupTemplate;
        TweenTransition upscale, downscale;
        Vec2 fingerOffset{0};
        float fingerAngle = 0;
        /// The finger moves down and back; otherwise it blinks.
        bool isPointingFinger = true;
        float fingerTimeToFirstShow = 1, fingerTimeToShow = 2;
        float valueToMove = 10, moveDuration = 0.33f, waitOnPointDuration = 0.5f, waitAwayDuration = 0.33f;
        FIELDS(highlight, popupTemplate, upscale, downscale, fingerOffset, fingerAngle, isPointingFinger,
               fingerTimeToFirstShow, fingerTimeToShow, valueToMove, moveDuration, waitOnPointDuration,
               waitAwayDuration)
    };

    std::vector<PopupData> popups;
    FIELDS_AFTER(PetLesson, popups)

private:
    Task<> Process() override;
    Task<> Explain(PopupData popup);
    Guard StartFinger(const PopupData& popup, const Ref<Node>& part);
};

}  // namespace Scripts
