#pragma once

#include "tutorial/pets/pet_lesson.h"

namespace Scripts {

/// Tells of the first egg and leads to the pet screen. It finishes no key, so it comes again until the egg has hatched.
class GoToPetScreenTutorial : public PetLesson {
public:
    Ref<Node> petsCollectionPopupTemplate;
    TweenTransition petsCollectionUpscale, petsCollectionDownscale;
    Vec2 fingerOffset{0};
    float fingerAngle = 0;
    float fingerTimeToFirstShow = 1, fingerTimeToShow = 2;
    FIELDS_AFTER(PetLesson, petsCollectionPopupTemplate, petsCollectionUpscale, petsCollectionDownscale, fingerOffset,
                 fingerAngle, fingerTimeToFirstShow, fingerTimeToShow)

private:
    Task<> Process() override;
    Task<> ProcessFinger();
};

}  // namespace Scripts
