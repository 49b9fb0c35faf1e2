#pragma once

#include "core/prelude.h"
#include "engine/data/data_asset.h"
#include "platform/http.h"

namespace Scripts {

/// Names one build of the program or of its content. The game only reads it; the rest serves whatever stamps builds.
class VersioningSO : public engine::DataAsset {
public:
    /// As the build-version service sends it.
    struct ServerData {
        std::string platform;
        int buildVersion = 0;
        int addressableVersion = 0;
        /// Date and time, with a "T" between them.
        std::string updatedDate;
        std::int64_t updatedTimestamp = 0;
        FIELDS(platform, buildVersion, addressableVersion, updatedDate, updatedTimestamp)
    };

    /// What both parts of an unstamped asset read.
    static constexpr int defaultValue = -2;

    /// "{0}" stands for the platform.
    std::string requestToGetVersion;
    /// "{0}" stands for the build number.
    std::string playerSettingsVersion;
    std::string version = std::to_string(defaultValue);
    std::string time = std::to_string(defaultValue);
    FIELDS(requestToGetVersion, playerSettingsVersion, version, time)

    std::string GetBuildString() const { return version + " - " + time; }
    void SetData(const ServerData& data);
    void ClearData();
    platform::HttpRequest CreateRequest() const;
    static std::string GetPlatfornString() { return "android"; }
    /// A running game cannot search its assets, so it finds none.
    static std::shared_ptr<VersioningSO> FindAsset(std::string_view) { return nullptr; }
};

}  // namespace Scripts
