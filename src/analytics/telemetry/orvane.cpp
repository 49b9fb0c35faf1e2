/*
 * Passes events to the registered loggers and turns errors in the engine's log into events. Setup
 * must come first, since loggers are configured from what it stores. The active loggers are kept
 * apart from the list of all those made in this run, so a new Setup can empty the first and still
 * find the old instances.
 */
#include "analytics/telemetry/orvane.h"

#include <stdexcept>
#include <thread>

#include "analytics/telemetry/core/debug.h"
#include "analytics/telemetry/events/error_event.h"
#include "engine/base/per_run.h"

namespace Quillfen::Services::Orvane {

Orvane& Orvane::Instance() {
    static engine::PerRun<Orvane> facade;
    return *facade;
}

void Orvane::Setup(OrvaneConfig newConfig, std::shared_ptr<IOrvaneUserData> newUserData) {
    // Empties the active loggers, so each has to be added again and is then configured anew.
    Cleanup();
    configuration = std::make_shared<const OrvaneConfig>(std::move(newConfig));
    userData = std::move(newUserData);
    if (configuration->showDebugEvents) AddLogger<DebugLogger>();
    // The thread that calls Setup counts as the main one. Messages from other threads are ignored,
    // because the loggers and user data are used without a lock.
    logSubscription = engine::Log::Listen([this, mainThread = std::this_thread::get_id()](const auto& message) {
        if (std::this_thread::get_id() == mainThread) OnLogMessageReceived(message);
    });
}

void Orvane::Cleanup() {
    logSubscription.Release();
    loggers.clear();
    configuration.reset();
    userData.reset();
}

const OrvaneConfig& Orvane::config() const {
    if (!configuration) throw std::logic_error("Telemetry has not been set up");
    return *configuration;
}

void Orvane::Register(const std::shared_ptr<Logger>& logger) {
    if (!configuration) throw std::logic_error("Telemetry has not been set up");
    // Configured before it is listed, so a logger whose Configure throws gets no events.
    logger->Configure(configuration);
    loggers.push_back(logger);
}

void Orvane::SendEvent(OrvaneEvent& event) {
    event.userData = userData;
    for (const auto& logger : loggers) logger->LogEvent(event);
}

void Orvane::SendBatchEvents(EventList events) {
    if (loggers.empty()) return;
    for (const auto& event : events) event->userData = userData;
    for (const auto& logger : loggers) logger->LogBatchEvents(events);
}

void Orvane::Flush() {
    // Goes through all loggers made in this run, since one that was removed may still hold
    // something to store.
    for (const auto& logger : everyLogger) logger->Flush();
}

void Orvane::BeforeSendEventData(Hashtable& eventData) {
    if (configuration && configuration->onBeforeSendEvent) configuration->onBeforeSendEvent(eventData);
}

void Orvane::OnLogMessageReceived(const engine::LogMessage& message) {
    // The flag stops an endless loop: an error logged while a report is being sent, or by the
    // handler below, would otherwise start another report.
    if (message.type == engine::LogType::Log || message.type == engine::LogType::Warning || isReportingError) return;
    const auto reporting = engine::Hold(isReportingError);
    try {
        SendEvent(
            ErrorEvent(message.trace, engine::EnumName(message.type), message.text, "", "LogMessageReceived", ""));
    } catch (const std::exception& failure) {
        // Writing to the log must never fail, least of all while something else is going wrong.
        Core::Debug::LogException(failure);
    }
}

}  // namespace Quillfen::Services::Orvane
