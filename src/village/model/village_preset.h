#pragma once

#include "village/model/preset_values.h"
#include "village/model/upgradable.h"

namespace engine {
class ParticleSystem;
}

namespace Scripts {

class VillageBuilder;

/// The root of a village. A building's index in `upgradables` is its number everywhere, on the server too.
class VillagePreset : public Component {
public:
    /// Keeps the focus refresh away from a village between its creation and its first SetValues.
    static constexpr const char* kBuildLocker = "BUILD_VILLAGE";

    std::vector<Upgradable> upgradables;
    /// Where a raider may dig. They start inactive.
    std::vector<Ref<Node>> raidTargets;
    FIELDS(upgradables, raidTargets)

    std::shared_ptr<VillageBuilder> builder;

    void SetBuilder(std::shared_ptr<VillageBuilder> table) { builder = std::move(table); }
    int BuildingCount() const { return static_cast<int>(upgradables.size()); }

    /// These throw for a list that is shorter than `upgradables`.
    void SetValues(const PresetValues& values);
    void SetLevels(const std::vector<int>& values);
    void SetBrokens(const std::vector<bool>& values);

    /// False freezes every building as it is.
    void ToggleCanChangeVisual(bool value);
    bool IsFrozen() const;

    /// Replaces a building's model with that of its `real` level and sends a star up to the toolbar.
    Task<> ModifyBuilding(int building, int stars);
    /// Makes every building grow anew, with a flash on those that have changed.
    Task<> UpdateStateWithBrokenBuilding(PresetValues values);
    /// Makes every building grow anew.
    Task<> UpdateStateWithAttack(PresetValues values);

    /// Each takes over from whatever the model was doing, and does nothing for an empty one.
    void Shrink(const Ref<Node>& model) const;
    void Grow(const Ref<Node>& model, float delay = 0) const;

protected:
    void Awake() override;

private:
    void Regrow(int building, const PresetValues& values, float delay);
    Ref<ParticleSystem> PlayBuildEffect(const Ref<Node>& model) const;
    Task<> FXStarPlay(Ref<ParticleSystem> fx, int stars);
    void SetStars(int starsTo) const;
};

}  // namespace Scripts
