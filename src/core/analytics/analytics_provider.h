#pragma once

#include <string>

#include "core/analytics/event_data.h"
#include "core/analytics/event_type.h"

namespace Scripts {

/// One analytics service. Providers are components on the collector's node or below it.
class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;

    virtual void OnGameStart() = 0;
    virtual void OnLogin() = 0;
    /// Parameters added to `data` are seen by the providers that come later.
    virtual void SendEvent(EventType eventType, EventData& data) = 0;
    /// The name of the provider's node, which must parse as EventTags.
    virtual std::string GetTag() const = 0;
    virtual void OnFocusEnter() = 0;
    virtual void OnFocusExit() = 0;
    virtual void OnExitGame() = 0;
};

}  // namespace Scripts
