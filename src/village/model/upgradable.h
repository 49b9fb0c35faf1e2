#pragma once

#include "core/prelude.h"
#include "engine/graphics/sprite.h"

namespace Scripts {

/// One building of a village: its models, and which of them shows.
struct Upgradable {
    struct Item {
        Ref<Node> gameObject;
        /// The level's picture in the build menu.
        Sprite sprite;
        FIELDS(gameObject, sprite)
    };

    /// Entry n - 1 is level n. Level 0 has no model.
    std::vector<Item> upgrades;
    /// By the level fallen to; the last one serves for all above it. Without any, a broken building looks whole.
    std::vector<Ref<Node>> damages;
    /// Marks the site while nothing stands on it. Optional, like `burn` and the anchors.
    Ref<Node> plot;
    Ref<Node> burn;
    Ref<Node> attackAimingAnchor;
    Ref<Node> attackHitParticleAnchor;
    Ref<Node> fixTextAnchor;
    FIELDS(upgrades, damages, plot, burn, attackAimingAnchor, attackHitParticleAnchor, fixTextAnchor)

    /// While false, SetActive changes nothing.
    bool IsCanChangeVisual = true;
    /// The level that shows.
    int current = 0;
    /// The level that the server last confirmed.
    int real = 0;
    bool isBroken = false;
    /// What the build menu asks for the next level or the repair.
    std::int64_t currentPrice = 0;
    bool isWaitingForResponse = false;

    int TopLevel() const { return static_cast<int>(upgrades.size()); }
    /// Sets both levels and the broken flag, and shows the model for them.
    void SetActive(int level, bool broken);
    /// Empty when nothing stands on the site.
    Ref<Node> GetCurrentBuilding() const;
    /// A model of the building, even when none shows.
    Ref<Node> GetBaseBuilding() const;

private:
    bool ShowsDamage() const { return isBroken && !damages.empty(); }
    Ref<Node> LevelModel(int level) const;
    Ref<Node> DamagedModel(int index) const;
};

}  // namespace Scripts
