/*
 * Supplies what loggers share: a batch is logged event by event in its order, and deferral and
 * last-moment changes to the data are left to the facade.
 */
#include "analytics/telemetry/logger.h"

#include "analytics/telemetry/orvane.h"

namespace Quillfen::Services::Orvane {

void Logger::LogBatchEvents(EventList events) {
    for (const auto& event : events) LogEvent(*event);
}

bool Logger::deferSendingEvents() { return Orvane::Instance().DefersSendingEvents(); }

void Logger::BeforeSendEventData(Hashtable& eventData) { Orvane::Instance().BeforeSendEventData(eventData); }

}  // namespace Quillfen::Services::Orvane
