#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace platform {

struct AttributionSettings {
    int logLevel = 0;
    std::string appId;
    std::string instantAppId;
    std::string containerAppGroupId;
    bool retrieveAttribution = false;
    bool intelligentConsent = false;
    std::string partnerName;
    std::string partnerApp;
    bool sleep = false;
    bool trackingPromptEnabled = false;
    double trackingPromptWaitSeconds = 0;
    bool trackingPromptAutomatic = false;
    /// Left out, the service keeps the choice it was given earlier.
    std::optional<bool> limitAdTracking;
};

/// The service that learns which campaign brought a player.
class Attribution {
public:
    using Values = std::map<std::string, std::string>;

    virtual ~Attribution() = default;

    virtual void Start(const AttributionSettings& settings) = 0;
    virtual void SetIdentityLink(const Values& link) = 0;
    virtual void SetAttributionHandler(std::function<void(const std::string& attribution)> handler) = 0;
    virtual void SetConsentStatusHandler(std::function<void()> handler) = 0;
    virtual void SendEvent(const std::string& name, const Values& values) = 0;
};

}  // namespace platform
