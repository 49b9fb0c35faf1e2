#include "analytics/telemetry/core/connection_tester.h"

#include <algorithm>

#include "analytics/telemetry/core/debug.h"
#include "analytics/telemetry/core/web_request_extensions.h"
#include "analytics/telemetry/core/yox_web_request.h"
#include "engine/base/time.h"
#include "engine/tasks/waits.h"
#include "platform/preferences.h"
#include "platform/services.h"

namespace Quillfen::Core {

ConnectionTester& ConnectionTester::Instance() {
    static engine::PerRun<ConnectionTester> tester;
    return *tester;
}

ConnectionTester::ConnectionTester()
    : endpointIndex(std::clamp(platform::Current().preferences->GetInt(ENDPOINT_INDEX_PREF), 0, LastEndpointIndex())) {}

void ConnectionTester::StartConnectionPolling() {
    if (!pollTask) pollTask.emplace(PollLoop());
}

void ConnectionTester::StopConnectionPolling() {
    if (auto task = std::exchange(pollTask, std::nullopt)) task->Stop();
}

void ConnectionTester::ForceConnectionTest(std::function<void(bool)> onComplete) {
    const bool isRunning = forceTask && forceTask->Running();
    if (!isRunning) onForcedStatusCheck.Clear();
    if (onComplete) onForcedStatusCheck.Add(nullptr, std::move(onComplete));
    if (!isRunning) forceTask.emplace(RunConnectionCheck(&onForcedStatusCheck));
}

Routine ConnectionTester::PollLoop() {
    for (;;) {
        const double start = engine::Time::Now();
        co_yield StartRoutine(RunConnectionCheck(&OnConnectionStatusUpdate));
        co_yield engine::Delay(std::max(0.0f, pollSeconds - static_cast<float>(engine::Time::Now() - start)));
    }
}

Routine ConnectionTester::RunConnectionCheck(const engine::Event<bool>* onComplete) {
    YoxWebRequest request(
        {.url = endpoints[endpointIndex], .maxRetries = 2, .secondsBetweenRetries = 0.5f, .timeoutSeconds = 3});
    co_yield request.Send();
    wasLastCheckAnswered =
        WebRequestExtensions::GetResponseCategory(request.responseCode()) == WebRequestStatus::Success;
    request.Dispose();
    if (showDebugLogs) Debug::Log("Connected", wasLastCheckAnswered);

    (*onComplete)(wasLastCheckAnswered);
    if (!wasLastCheckAnswered) MoveToNextEndpoint();
    co_yield engine::NextFrame();
}

void ConnectionTester::MoveToNextEndpoint() {
    endpointIndex = endpointIndex == LastEndpointIndex() ? 0 : endpointIndex + 1;
    platform::Current().preferences->SetInt(ENDPOINT_INDEX_PREF, endpointIndex);
}

}  // namespace Quillfen::Core
