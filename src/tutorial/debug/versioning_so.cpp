/*
 * Fills and clears the text that names a build, and prepares the request that asks for its number.
 */
#include "tutorial/debug/versioning_so.h"

#include <algorithm>

namespace Scripts {

REGISTER_CLASS(VersioningSO);

void VersioningSO::SetData(const ServerData& data) {
    // With a format of "1.4.{0}" and build 57 this gives "1.4.57".
    version = fmt::format(fmt::runtime(playerSettingsVersion), data.buildVersion);
    time = data.updatedDate;
    std::ranges::replace(time, 'T', ' ');
    engine::Log::Info("Versioning: End SetBuildVersion " + name);
}

void VersioningSO::ClearData() {
    version = time = std::to_string(defaultValue);
    engine::Log::Info("Versioning: End clear version " + name);
}

platform::HttpRequest VersioningSO::CreateRequest() const {
    return {.method = "POST", .url = fmt::format(fmt::runtime(requestToGetVersion), GetPlatfornString())};
}

}  // namespace Scripts
