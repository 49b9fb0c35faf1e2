#pragma once

#include "analytics/providers/provider_component.h"

namespace Scripts {

/// Reports purchases as business events, and tutorials, villages and flow steps as progression.
class GameStatsProvider : public ProviderComponent {
public:
    void OnGameStart() override;
    void SendEvent(EventType eventType, EventData& data) override;
};

}  // namespace Scripts
