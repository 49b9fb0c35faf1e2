#pragma once

#include "analytics/providers/provider_component.h"

namespace Scripts {

/// Reports a purchase as revenue, and every other event by name with its parameters.
class ProductAnalyticsProvider : public ProviderComponent {
public:
    std::string endpoint;
    std::string apiKey;
    FIELDS(endpoint, apiKey)

    void OnGameStart() override;
    void SendEvent(EventType eventType, EventData& data) override;
};

}  // namespace Scripts
