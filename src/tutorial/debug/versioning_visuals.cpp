/*
 * Puts the build's and the content's version strings into the debug panel.
 */
#include "tutorial/debug/versioning_visuals.h"

#include "platform/debug_panel.h"
#include "platform/services.h"

namespace Scripts {

REGISTER_CLASS(VersioningVisuals);

void VersioningVisuals::Start() {
    // The flag goes up before AddRows has loaded the content asset, so a second component that
    // starts meanwhile adds nothing.
    if (!std::exchange(*isAddVersionInfo, true)) AddRows();
}

Task<> VersioningVisuals::AddRows() {
    constexpr auto kCategory = "ZD build info";
    platform::Current().debugPanel->AddInfo(kCategory, "Build version", buildVersion->GetBuildString());
    const auto content = co_await AssetManager::Instance().LoadAssetTask<VersioningSO>(addressableVersionRef, this);
    platform::Current().debugPanel->AddInfo(kCategory, "Content version", content->GetBuildString());
}

}  // namespace Scripts
