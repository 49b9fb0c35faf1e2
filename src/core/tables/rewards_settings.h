#pragma once

#include "core/records/reward.h"
#include "core/tables/asset_tables.h"

namespace Scripts {

/// Loads the reward tables, and every reward's visual, as soon as it is in the scene.
class RewardsSettings : public Singleton<RewardsSettings, DontDestroyOnLoad> {
public:
    AssetReference particlesTable;
    AssetReference colorsTable;
    FIELDS(particlesTable, colorsTable)

    /// Visuals by Reward::TypeForTable; empty until loaded.
    std::shared_ptr<TableAddressables> tableParticles;
    /// Colours by the bare reward type; empty until loaded.
    std::shared_ptr<TableColors> tableColors;

    /// The row that holds the reward's template. Throws when there is none.
    AssetItem<Node>& VisualOf(const Reward& reward) const;

protected:
    void Setup() override;

private:
    Task<> LoadParticles();
    Task<> LoadColors();
};

}  // namespace Scripts
