/*
 * Passes game events and lifecycle moments on to the analytics providers found in the node tree.
 * Setup collects them, Init loads the routes and starts them, and SendEvent then compares each
 * provider's tag with the event's mask. Init has to come before the first event, as the routes are
 * empty until then.
 */
#include "core/analytics/analytics_collector.h"

#include "core/analytics/current_level_data.h"
#include "core/analytics/events_explorer.h"
#include "core/analytics/parameter_settings.h"

namespace Scripts {

REGISTER_CLASS(AnalyticsCollector);

void AnalyticsCollector::Setup() {
    if (!eventsExplorer) eventsExplorer = EventsExplorer::Shared();
    if (!parameterExplorer) parameterExplorer = ParameterExplorer::Shared();
    providers = node->GetAllInChildren<IAnalyticsProvider>();
}

void AnalyticsCollector::Init() {
    eventsExplorer->Initialize();
    while (providersStarted < providers.size()) providers[providersStarted++]->OnGameStart();
}

void AnalyticsCollector::OnLogin() { TellProviders(&IAnalyticsProvider::OnLogin); }

void AnalyticsCollector::SendEvent(EventType type, EventData data) {
    // Leaves before the route lookup, so without providers an unrouted event doesn't throw.
    if (providers.empty()) return;
    const int mask = static_cast<int>(eventsExplorer->GetEventMask(type));
    for (auto& [key, value] : data) {
        if (value.IsMissing()) value = "";
    }
    for (const auto& provider : providers) {
        const int tag = static_cast<int>(ParseEventTags(provider->GetTag()));
        // All bits of the tag must be in the mask: mask 5 admits tags 1 and 4, but not 2 or 3.
        if ((mask & tag) == tag) RunLogged([&] { provider->SendEvent(type, data); });
    }
}

void AnalyticsCollector::OnApplicationFocus(bool hasFocus) {
    if (const auto& level = *CurrentLevelData::current; level && !hasFocus) level->Save();
    TellProviders(hasFocus ? &IAnalyticsProvider::OnFocusEnter : &IAnalyticsProvider::OnFocusExit);
}

void AnalyticsCollector::OnDestroy() { TellProviders(&IAnalyticsProvider::OnExitGame); }

void AnalyticsCollector::TellProviders(void (IAnalyticsProvider::*moment)()) {
    for (const auto& provider : providers) {
        if (provider) std::invoke(moment, *provider);
    }
}

}  // namespace Scripts
