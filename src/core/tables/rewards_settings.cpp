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

Task<> RewardsSettings::LoadParticles() {
    tableParticles = co_await AssetManager::Instance().LoadAssetTask<TableAddressables>(particlesTable, kRewardsTag);
    if (!tableParticles) co_return;
    for (auto& row : tableParticles->Items()) row.PreloadAsset();
}

Task<> RewardsSettings::LoadColors() {
    tableColors = co_await AssetManager::Instance().LoadAssetTask<TableColors>(colorsTable, kRewardsTag);
}

}  // namespace Scripts
