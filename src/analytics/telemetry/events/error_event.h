/*
 * Declares an error event that is built either from exception details or from a bare stack trace,
 * and that extends the base event's table.
 */
#pragma once

#include "analytics/telemetry/events/plain_event.h"

namespace Quillfen::Services::Orvane {

struct ExceptionDetails {
    std::string message;
    /// The module that raised it.
    std::string source;
    std::string stackTrace;
};

class ErrorEvent final : public PlainEvent {
public:
    // These sizes are passed to Set along with the reason, URL and stack trace.
    static constexpr int REASON_SIZE = 1024;
    static constexpr int URL_SIZE = 1024;
    static constexpr int STACK_TRACE_SIZE = 8192;

    ErrorEvent(const ExceptionDetails& exception, Text type, Text reason, Text url, Text source, Text subSource);
    ErrorEvent(Text stackTrace, Text type, Text reason, Text url, Text source, Text subSource);

    void AddEventData(Hashtable& data) override;
};

}  // namespace Quillfen::Services::Orvane
