/*
 * Subscribes to the log while the component is enabled and passes on messages of the exception
 * type only.
 */
#include "analytics/crash_reporting.h"

#include "platform/crash_reporter.h"
#include "platform/services.h"

namespace Scripts {

REGISTER_CLASS(CrashReporting);

void CrashReporting::OnEnable() {
    // The reporter is looked up once, on enabling, and `listening` holds the subscription until
    // OnDisable releases it.
    listening = Log::Listen([reporter = platform::Current().crashReporter](const LogMessage& message) {
        if (message.type == LogType::Exception) reporter->ReportException(message.text, message.trace);
    });
}

}  // namespace Scripts
