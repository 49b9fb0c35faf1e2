#pragma once

#include "analytics/providers/provider_component.h"

namespace Scripts {

class OrvaneEventsTable;

/// Feeds the maker's telemetry service with the game's events and its sessions. Events before the first login are
/// dropped.
class OrvaneProvider : public ProviderComponent {
public:
    std::shared_ptr<OrvaneEventsTable> eventsTable;
    std::string appId_IOS;
    std::string appId_Android;
    /// Left empty, it is the one that the game was started with.
    std::string secret;
    std::string refname;
    /// In these addresses "{server}" stands for the server that the game was started with.
    std::string productionUrl;
    std::string stagingUrl;
    std::array<std::string, 3> connectivityUrls;
    FIELDS(eventsTable, appId_IOS, appId_Android, secret, refname, productionUrl, stagingUrl, connectivityUrls)

    const std::string& appId() const;

    void OnGameStart() override;
    void OnLogin() override;
    /// Adds the table's standard parameters to `data`, never replacing the sender's.
    void SendEvent(EventType eventType, EventData& data) override;
    void OnFocusEnter() override;
    void OnFocusExit() override;
    void OnExitGame() override;

private:
    void RefreshUserStats() const;
    void SetUpLibrary() const;
};

}  // namespace Scripts
