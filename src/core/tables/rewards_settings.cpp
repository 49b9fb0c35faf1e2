/*
 * Starts two independent loads, one for the reward visuals and one for the colours, and waits for
 * neither. Until the table of visuals has arrived, VisualOf throws.
 */
#include "core/tables/rewards_settings.h"

namespace Scripts {
namespace {
constexpr auto kRewardsTag = "Rewards";
}

REGISTER_CLASS(RewardsSettings);

void RewardsSettings::Setup() {
    LoadParticles();
    LoadColors();
}

AssetItem<Node>& RewardsSettings::VisualOf(const Reward& reward) const {
    if (!tableParticles) throw std::logic_error("The table of reward visuals is not loaded");
    return tableParticles->At(reward.TypeForTable());
}

Task<> RewardsSettings::LoadParticles() {
    tableParticles = co_await AssetManager::Instance().LoadAssetTask<TableAddressables>(particlesTable, kRewardsTag);
    if (!tableParticles) co_return;
    // The tasks can be dropped because each row keeps its own load, which a later PreloadAsset
    // joins.
    for (auto& row : tableParticles->Items()) row.PreloadAsset();
}

Task<> RewardsSettings::LoadColors() {
    tableColors = co_await AssetManager::Instance().LoadAssetTask<TableColors>(colorsTable, kRewardsTag);
}

}  // namespace Scripts
