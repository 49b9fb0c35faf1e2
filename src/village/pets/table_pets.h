#pragma once

#include "core/tables/table.h"
#include "engine/graphics/sprite.h"
#include "engine/particles/particle_system.h"
#include "ui/motion/tween_transition.h"
#include "village/pets/pet_animation.h"
#include "village/pets/pet_visuals.h"

namespace Scripts {

/// How one pet looks, and what is said about it.
struct PetItem {
    std::string id;
    std::string name;
    Ref<PetAnimation> visualTemplate;
    /// The table's egg when empty.
    Ref<PetAnimation> eggTemplate;
    /// The plates behind the name, on the pet screen and in the congratulation.
    Sprite label, unlockSprite;
    /// Where the feet stand in each PetVisualContext.
    Vec2 petsButtonOffset{0}, petsWidgetOffset{0}, actionScreenOffset{0}, rewardSequenceOffset{0};

    std::string shortAbilityDescription, maxLevelAbilityStatsFormat;
    /// {0} is the number of the village that hatches the egg.
    std::string unlockConditionFormat;
    /// {0} is the ability's value.
    std::string lvlUp_rewardCounterTextFormat, abilityStatsFormat;
    std::string firstDescriptionHeader, firstDescriptionText;
    std::string secondDescriptionHeader, secondDescriptionText;
    std::string thirdDescriptionHeader, thirdDescriptionText;
    /// {0} is the next level's value and {1} its stars.
    std::string nextAbilityStatsFormat;
    /// {0} is the ability's value, {1} the next level's and {2} that level's stars.
    std::string fourthDescriptionHeader, fourthDescriptionText;

    FIELDS(id, name, visualTemplate, eggTemplate, label, unlockSprite, petsButtonOffset, petsWidgetOffset,
           actionScreenOffset, rewardSequenceOffset, shortAbilityDescription, maxLevelAbilityStatsFormat,
           unlockConditionFormat, lvlUp_rewardCounterTextFormat, abilityStatsFormat, firstDescriptionHeader,
           firstDescriptionText, secondDescriptionHeader, secondDescriptionText, thirdDescriptionHeader,
           thirdDescriptionText, nextAbilityStatsFormat, fourthDescriptionHeader, fourthDescriptionText)

    const std::string& Key() const { return id; }
};

/// Every pet by its id, and how the raider takes part in a raid. Times are seconds.
class TablePets : public Table<std::string, PetItem> {
public:
    Ref<PetVisuals> mainVisualTemplate;
    Ref<PetAnimation> eggTemplate;
    /// On the pet screen.
    float mainPetScale = 1;
    Vec2 petsButtonEggOffset{0}, petsWidgetEggOffset{0};

    float raidAppearDelay = 0;
    Vec2 raidPetOffset{0};
    float raidPetScale = 1;
    float raidDiggingAnimTime = 0;
    float raidFinalDelay = 0;
    float raidCoinsParticleDelay = 0.6f;
    Vec2 raidFinalPetOffset{0};
    float raidFinalPetScale = 1;
    TweenTransition raidFinalUpscale, raidFinalDownscale;
    float raidBarDisappearDelay = 0.3f;
    /// How far the result plate is lifted to make room for the pet.
    float diggingResultPosition = 0;
    float maxLevelDelay = 0;
    Ref<ParticleSystem> raidDiggingParticle;

    FIELDS_AFTER(RowList<PetItem>, mainVisualTemplate, eggTemplate, mainPetScale, petsButtonEggOffset,
                 petsWidgetEggOffset, raidAppearDelay, raidPetOffset, raidPetScale, raidDiggingAnimTime, raidFinalDelay,
                 raidCoinsParticleDelay, raidFinalPetOffset, raidFinalPetScale, raidFinalUpscale, raidFinalDownscale,
                 raidBarDisappearDelay, diggingResultPosition, maxLevelDelay, raidDiggingParticle)
};

}  // namespace Scripts
