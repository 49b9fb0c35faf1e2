/*
 * Starts the attribution service at login with the settings of this component, links it to the
 * game's id, attaches the handlers that were asked for and reports "GameStart". Later events go
 * out under the name of their type, and leaving the game sends "GameEnd". The application id
 * depends on the device and on whether the selected server is a production one.
 */
#include "analytics/providers/attribution_provider.h"

#include "backend/server_selector.h"
#include "core/analytics/parameter_settings.h"
#include "platform/analytics/attribution.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/services.h"

namespace Scripts {

REGISTER_CLASS(AttributionProvider);

bool AttributionProvider::isProd() { return ServerSelector::Servers().isProduction; }

void AttributionProvider::OnLogin() {
    auto& service = *platform::Current().attribution;
    service.Start({.logLevel = static_cast<int>(logLevel),
                   .appId = ApplicationId(),
                   .instantAppId = instantAppGUID_Android,
                   .containerAppGroupId = containerAppGroupIdentifier_iOS,
                   .retrieveAttribution = requestAttributionCallback,
                   .intelligentConsent = intelligentConsentManagement,
                   .partnerName = partnerName,
                   .partnerApp = partnerApp,
                   .sleep = sleepOnStart,
                   .trackingPromptEnabled = attEnabled,
                   .trackingPromptWaitSeconds = attWaitTime,
                   .trackingPromptAutomatic = attAutoRequest,
                   .limitAdTracking = TakeLimitAdTracking()});
    // Ties the service's data to the game's own id for the player, before the first event is sent.
    service.SetIdentityLink({{"game_id", ParameterSettings::GetUUID()}});
    ListenToService();
    service.SendEvent("GameStart", {});
}

void AttributionProvider::SendEvent(EventType eventType, EventData& data) {
    platform::Attribution::Values values;
    // The service takes texts only, so numbers are turned into text as well.
    for (const auto& [key, value] : data) values[key] = value.ToString();
    platform::Current().attribution->SendEvent(std::string(EnumName(eventType)), values);
}

void AttributionProvider::OnExitGame() { platform::Current().attribution->SendEvent("GameEnd", {}); }

std::string AttributionProvider::ApplicationId() const {
    // Every kind of device other than iOS gets the Android id. Both getters return references to
    // fields, so the reference stays valid as long as the component.
    const auto& id = platform::Current().device->kind == platform::DeviceKind::IOS ? appGUID_iOS() : appGUID_Android();
    return id.empty() ? appGUID_Editor : id;
}

// Gives the setting on the device's first login and nothing afterwards. An empty optional means
// "do not pass it", which differs from passing false.
std::optional<bool> AttributionProvider::TakeLimitAdTracking() const {
    constexpr std::string_view kWasPassedKey = "kou__latset";
    auto& preferences = *platform::Current().preferences;
    if (preferences.HasKey(kWasPassedKey)) return std::nullopt;
    // The key's presence is what counts, not its value. It is written before the service starts,
    // so changing the key's name would make every device pass the setting once more.
    preferences.SetInt(kWasPassedKey, 1);
    return appAdLimitTracking;
}

// Attaches a handler only where its flag is on; otherwise the matching event of this component is
// never raised from here.
void AttributionProvider::ListenToService() {
    auto& service = *platform::Current().attribution;
    if (requestAttributionCallback) {
        // The service may keep the handler longer than the component lives, so the handler holds a
        // Ref and tests it before raising the event.
        service.SetAttributionHandler([self = Ref(this)](const std::string& attribution) {
            if (self) self->attributionChangeEvent(attribution);
        });
    }
    if (intelligentConsentManagement) {
        service.SetConsentStatusHandler([self = Ref(this)] {
            if (self) self->consentStatusChangeEvent();
        });
    }
}

}  // namespace Scripts
