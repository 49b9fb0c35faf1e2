/*
 * Throws a test exception from Update at a fixed interval of frames.
 */
#include "tutorial/debug/crash_report_tester.h"

#include <stdexcept>

#include "core/logging/logger.h"

namespace Scripts {

REGISTER_CLASS(CrashReportTester);

void CrashReportTester::Start() {
    Logger::Log("The crash report tester has started");
    // At zero the very first Update throws.
    updatesBeforeException = 0;
}

void CrashReportTester::Update() {
    constexpr int kQuietFrames = 60;
    if (updatesBeforeException > 0) {
        --updatesBeforeException;
        return;
    }
    Logger::Log("Attention!!! throwExceptionEvery60Updates()");
    // Set before the throw, since nothing after it runs. Sixty updates count down and the next one
    // throws again.
    updatesBeforeException = kQuietFrames;
    throw std::runtime_error("test exception please ignore");
}

}  // namespace Scripts
