#pragma once

#include "core/analytics/analytics_provider.h"
#include "core/prelude.h"

namespace Scripts {

/// A provider that is named by its node and ignores every moment it does not override.
class ProviderComponent : public Component, public IAnalyticsProvider {
public:
    std::string GetTag() const override { return node->name; }
    void OnGameStart() override {}
    void OnLogin() override {}
    void SendEvent(EventType, EventData&) override {}
    void OnFocusEnter() override {}
    void OnFocusExit() override {}
    void OnExitGame() override {}
};

}  // namespace Scripts
