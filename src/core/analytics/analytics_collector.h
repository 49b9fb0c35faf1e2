#pragma once

#include "core/analytics/analytics_provider.h"
#include "core/singleton/singleton.h"

namespace Scripts {

class EventsExplorer;
class ParameterExplorer;

/// Where all game code reports analytics. Events and lifecycle moments go to the providers on its node and below it,
/// in tree order.
class AnalyticsCollector : public Singleton<AnalyticsCollector, DontDestroyOnLoad> {
public:
    std::shared_ptr<EventsExplorer> eventsExplorer;
    std::shared_ptr<ParameterExplorer> parameterExplorer;
    FIELDS(eventsExplorer, parameterExplorer)

    /// Reads the routing table and starts the providers, each once per run.
    void Init();
    void OnLogin();

    /// `SendEvent(EventType::install, {{"type", "new"}})`. A provider's failure is logged; a fault in the routing
    /// table throws.
    void SendEvent(EventType type, EventData data = {});

protected:
    void Setup() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

private:
    void TellProviders(void (IAnalyticsProvider::*moment)());

    std::vector<Ref<IAnalyticsProvider>> providers;
    std::size_t providersStarted = 0;
};

}  // namespace Scripts
