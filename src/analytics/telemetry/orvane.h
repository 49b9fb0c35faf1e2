#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "analytics/telemetry/events/orvane_event.h"
#include "analytics/telemetry/logger.h"
#include "analytics/telemetry/orvane_config.h"
#include "engine/base/log.h"

namespace Quillfen::Services::Orvane {

/// The telemetry library's entry point. It hands every event to its loggers, and reports the errors, assertions and
/// exceptions of the engine's log as events of their own. Main thread only.
class Orvane final : public ILoggerDelegate {
public:
    static Orvane& Instance();

    /// While set, events are cached but not sent.
    bool deferSendingEvents = false;
    /// In Unix seconds. The game's session events set and read it.
    std::int64_t sessionStartTime = -1;

    /// Replaces the configuration and the user data, and starts a new list of loggers.
    void Setup(OrvaneConfig config, std::shared_ptr<IOrvaneUserData> userData);
    void Cleanup();

    /// Throws before Setup.
    const OrvaneConfig& config() const;
    bool canSendEvents() const { return !loggers.empty(); }
    bool isSessionStarted() const { return sessionStartTime != -1; }

    /// A run makes one logger of each type: adding it again after a Setup brings back the same one, so that two never
    /// share a cache file.
    template <class T>
    void AddLogger() {
        if (std::ranges::any_of(loggers, IsA<T>)) return;
        if (std::ranges::none_of(everyLogger, IsA<T>)) everyLogger.push_back(std::make_shared<T>());
        Register(*std::ranges::find_if(everyLogger, IsA<T>));
    }

    template <class T>
    void RemoveLogger() {
        if (const auto found = std::ranges::find_if(loggers, IsA<T>); found != loggers.end()) loggers.erase(found);
    }

    /// Without a logger the event is dropped. Throws when the user's statistics lack a required key.
    void SendEvent(OrvaneEvent& event);
    void SendEvent(OrvaneEvent&& event) { SendEvent(event); }
    void SendBatchEvents(EventList events);

    /// For the last moment before the app ends.
    void Flush();

    bool DefersSendingEvents() const override { return deferSendingEvents; }
    void BeforeSendEventData(Hashtable& eventData) override;

private:
    template <class T>
    static bool IsA(const std::shared_ptr<Logger>& logger) {
        return dynamic_cast<const T*>(logger.get()) != nullptr;
    }

    void Register(const std::shared_ptr<Logger>& logger);
    void OnLogMessageReceived(const engine::LogMessage& message);

    std::shared_ptr<const OrvaneConfig> configuration;
    std::shared_ptr<IOrvaneUserData> userData;
    std::vector<std::shared_ptr<Logger>> everyLogger;
    std::vector<std::shared_ptr<Logger>> loggers;
    bool isReportingError = false;
    engine::Guard logSubscription;
};

}  // namespace Quillfen::Services::Orvane
