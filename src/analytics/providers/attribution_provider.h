#pragma once

#include "analytics/providers/provider_component.h"

namespace Scripts {

class ParameterExplorer;

BOOST_DEFINE_ENUM_CLASS(AttributionLogLevel, none, error, warn, info, debug, trace)

/// Starts the attribution service at each login, and passes every event on with its parameters as texts.
class AttributionProvider : public ProviderComponent {
public:
    std::shared_ptr<ParameterExplorer> parameterExplorer;
    /// Used when the platform's own application id is empty.
    std::string appGUID_Editor;
    std::string appGUID_iOS_Test;
    std::string appGUID_iOS_Prod;
    std::string appGUID_Android_Test;
    std::string appGUID_Android_Prod;
    /// There are no builds for these platforms.
    std::string appGUID_WindowsStoreUWP, appGUID_WindowsPC, appGUID_MacOS, appGUID_Linux, appGUID_WebGL;
    std::string partnerName;
    std::string partnerApp;
    std::string instantAppGUID_Android;
    std::string containerAppGroupIdentifier_iOS;
    /// The app-tracking prompt: whether there is one, how many seconds to wait for it, whether the service shows it.
    bool attEnabled = false;
    double attWaitTime = 30;
    bool attAutoRequest = true;
    /// Passed once per device, so that it never undoes a later choice of the player's.
    bool appAdLimitTracking = false;
    AttributionLogLevel logLevel = AttributionLogLevel::info;
    bool sleepOnStart = false;
    bool requestAttributionCallback = false;
    bool intelligentConsentManagement = false;
    bool manualManagedConsentRequirements = false;
    FIELDS(parameterExplorer, appGUID_Editor, appGUID_iOS_Test, appGUID_iOS_Prod, appGUID_Android_Test,
           appGUID_Android_Prod, appGUID_WindowsStoreUWP, appGUID_WindowsPC, appGUID_MacOS, appGUID_Linux,
           appGUID_WebGL, partnerName, partnerApp, instantAppGUID_Android, containerAppGroupIdentifier_iOS, attEnabled,
           attWaitTime, attAutoRequest, appAdLimitTracking, logLevel, sleepOnStart, requestAttributionCallback,
           intelligentConsentManagement, manualManagedConsentRequirements)

    Event<const std::string&> attributionChangeEvent;
    Event<> consentStatusChangeEvent;

    const std::string& appGUID_Android() const { return isProd() ? appGUID_Android_Prod : appGUID_Android_Test; }
    const std::string& appGUID_iOS() const { return isProd() ? appGUID_iOS_Prod : appGUID_iOS_Test; }

    void OnLogin() override;
    void SendEvent(EventType eventType, EventData& data) override;
    void OnExitGame() override;

private:
    static bool isProd();
    std::string ApplicationId() const;
    std::optional<bool> TakeLimitAdTracking() const;
    void ListenToService();
};

}  // namespace Scripts
