#pragma once

#include <array>
#include <optional>
#include <string>

#include "analytics/telemetry/core/task.h"

namespace Quillfen::Core {

/// Finds out whether the device is online by fetching one of three addresses, moving on to the next after a failure.
class ConnectionTester {
public:
    static constexpr const char* ENDPOINT_INDEX_PREF = "ENDPOINT INDEX";

    static ConnectionTester& Instance();
    ConnectionTester();

    /// There are none built in: until they are set, every check finds the device offline.
    std::array<std::string, 3> endpoints;
    float pollSeconds = 10;
    bool showDebugLogs = false;

    /// Raised after every poll.
    engine::Event<bool /*isConnected*/> OnConnectionStatusUpdate;

    /// False until the first check has ended.
    bool isConnected() const { return wasLastCheckAnswered; }

    /// Does nothing while polling already runs.
    void StartConnectionPolling();
    void StopConnectionPolling();

    /// Checks now. Callers who come while that check runs share its result.
    void ForceConnectionTest(std::function<void(bool isConnected)> onComplete);

private:
    Routine PollLoop();
    Routine RunConnectionCheck(const engine::Event<bool>* onComplete);
    void MoveToNextEndpoint();
    int LastEndpointIndex() const { return static_cast<int>(endpoints.size()) - 1; }

    engine::Event<bool> onForcedStatusCheck;
    std::optional<Task> pollTask;
    std::optional<Task> forceTask;
    int endpointIndex;
    bool wasLastCheckAnswered = false;
};

}  // namespace Quillfen::Core
