/*
 * Maps the details of an exception to the fields of an error event. The device model is not stored
 * in the constructor but added when the table is built.
 */
#include "analytics/telemetry/events/error_event.h"

#include <nlohmann/json.hpp>

#include "platform/device.h"
#include "platform/services.h"

namespace Quillfen::Services::Orvane {

ErrorEvent::ErrorEvent(const ExceptionDetails& exception, Text type, Text reason, Text url, Text source, Text subSource)
    : PlainEvent("error") {
    Set("source", source);
    Set("subsource", subSource);
    // The message goes under "type", and the type argument under "subtype".
    Set("type", exception.message);
    Set("subtype", type);
    Set("reason", reason, REASON_SIZE);
    Set("url", url, URL_SIZE);
    Set("function", exception.source);
    Set("trace", exception.stackTrace, STACK_TRACE_SIZE);
}

// With no exception at hand, the type also serves as the message, so "type" and "subtype" get the
// same text and "function" gets an empty one.
ErrorEvent::ErrorEvent(Text stackTrace, Text type, Text reason, Text url, Text source, Text subSource)
    : ErrorEvent({.message = std::string(type), .stackTrace = std::string(stackTrace)}, type, reason, url, source,
                 subSource) {}

void ErrorEvent::AddEventData(Hashtable& data) {
    PlainEvent::AddEventData(data);
    data["deviceModel"] = FormatString(platform::Current().device->model, FIELD_SIZE);
}

}  // namespace Quillfen::Services::Orvane
