#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "analytics/telemetry/hashtable.h"

namespace Quillfen::Services::Orvane {

class OrvaneConfig;
class OrvaneEvent;

using EventList = std::span<const std::shared_ptr<OrvaneEvent>>;

class ILoggerDelegate {
public:
    virtual ~ILoggerDelegate() = default;

    virtual bool DefersSendingEvents() const = 0;
    virtual void BeforeSendEventData(Hashtable& eventData) = 0;
};

/// Somewhere that events go.
class Logger {
public:
    virtual ~Logger() = default;

    virtual void LogEvent(OrvaneEvent& event) = 0;
    virtual void LogBatchEvents(EventList events);

    /// Runs each time the logger is added to the facade.
    virtual void Configure(std::shared_ptr<const OrvaneConfig>) {}
    /// Stores whatever would be lost if no further frame ran, and waits for that.
    virtual void Flush() {}

protected:
    static bool deferSendingEvents();
    static void BeforeSendEventData(Hashtable& eventData);
    /// Diagnostic lines are discarded.
    static void LogInternal(std::string_view) {}
};

/// Takes events and shows nothing.
class DebugLogger final : public Logger {
public:
    void LogEvent(OrvaneEvent&) override {}
};

}  // namespace Quillfen::Services::Orvane
