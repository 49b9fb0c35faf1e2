#pragma once

#include "engine/input/pointer_handler.h"
#include "ui/audio/sound_source.h"
#include "ui/widgets/widget.h"

namespace engine {
class Label;
}

namespace Scripts {

class VillagePreset;

/// Lies over the village on show, and opens the build menu when a building is tapped.
class Village_Widget : public Widget, public PointerHandler {
public:
    InGameSoundSource buildingBuySound;
    InGameSoundSource buildingBuildSound;
    InGameSoundSource buildingStarFlightSound;
    InGameSoundSource completeSound;
    InGameSoundSource salutesSound;
    /// Names the player's own village. Its parent is hidden over another player's.
    Ref<Label> title;
    FIELDS(buildingBuySound, buildingBuildSound, buildingStarFlightSound, completeSound, salutesSound, title)

    Ref<VillagePreset> village;
    bool isEnemyVillage = false;

    void SetVilage(Ref<VillagePreset> shown, bool isEnemy);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    std::optional<Rect> BuildingAt(Vec2 screenPoint) const;

    std::optional<Rect> rectDown;
};

}  // namespace Scripts
