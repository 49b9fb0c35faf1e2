#include "analytics/providers/orvane_provider.h"

#include <boost/algorithm/string/replace.hpp>

#include "analytics/providers/orvane_events_table.h"
#include "analytics/providers/orvane_game_events.h"
#include "analytics/telemetry/core/connection_tester.h"
#include "analytics/telemetry/delivery/orvane_logger.h"
#include "analytics/telemetry/orvane.h"
#include "backend/server_selector.h"
#include "platform/device.h"
#include "platform/services.h"

namespace Scripts {

REGISTER_CLASS(OrvaneProvider);

namespace {

std::string OnOurServer(const std::string& address) {
    return boost::replace_all_copy(address, "{server}", platform::Current().serverUrl);
}

}  // namespace

const std::string& OrvaneProvider::appId() const {
    return platform::Current().device->kind == platform::DeviceKind::IOS ? appId_IOS : appId_Android;
}

void OrvaneProvider::OnGameStart() { eventsTable->Initialize(); }

void OrvaneProvider::OnLogin() {
    RefreshUserStats();
    SetUpLibrary();
    telemetry::Orvane::Instance().SendEvent(SessionBeginEvent());
}

void OrvaneProvider::SendEvent(EventType eventType, EventData& data) {
    for (auto& [name, value] : eventsTable->GetParameters(eventType)) {
        if (!data.Find(name)) data.Add(name, std::move(value));
    }
    EventData converted;
    for (const auto& [name, value] : data) converted.Add(name, eventsTable->ConvertToSendType(name, value));
    RefreshUserStats();
    telemetry::Orvane::Instance().SendEvent(
        ActionEvent(std::string(EnumName(eventType)), std::make_shared<OrvaneUserData>(), std::move(converted)));
}

void OrvaneProvider::OnFocusEnter() { telemetry::Orvane::Instance().SendEvent(SessionBeginEvent()); }

void OrvaneProvider::OnFocusExit() { telemetry::Orvane::Instance().SendEvent(SessionEndEvent("", "", "Lost Focus")); }

void OrvaneProvider::OnExitGame() {
    telemetry::Orvane::Instance().SendEvent(SessionEndEvent("", "", "Quit App"));
    telemetry::Orvane::Instance().Flush();
}

void OrvaneProvider::RefreshUserStats() const {
    *OrvaneUserData::UserStats = {{"id", eventsTable->ConvertToSendType("id", ParameterSettings::GetUUID())},
                                  {"level", eventsTable->ConvertToSendType("level", ParameterSettings::GetLevel())}};
}

void OrvaneProvider::SetUpLibrary() const {
    telemetry::OrvaneConfig config;
    config.showDebugEvents = config.isDevGame = config.showEventResponse = !ServerSelector::Servers().isProduction;
    config.productionUrl = OnOurServer(productionUrl);
    config.stagingUrl = OnOurServer(stagingUrl);
    config.appId = appId();
    config.appSecret = secret.empty() ? platform::Current().telemetrySecret : secret;
    config.platform = ParameterSettings::GetPlatform();
    config.clientVersion = platform::Current().device->appVersion;
    std::ranges::transform(connectivityUrls, Quillfen::Core::ConnectionTester::Instance().endpoints.begin(),
                           OnOurServer);

    auto& orvane = telemetry::Orvane::Instance();
    orvane.Setup(std::move(config), std::make_shared<OrvaneUserData>());
    orvane.AddLogger<telemetry::OrvaneLogger>();
}

}  // namespace Scripts
