#pragma once

#include <string>
#include <vector>

#include "engine/base/log.h"

namespace playtest {

/// Collects the game's log, and objects to exceptions in it.
class LogWatch {
public:
    /// With `echoes`, every message is also printed.
    explicit LogWatch(bool echoes);
    LogWatch(const LogWatch&) = delete;

    /// From now on, exceptions whose text contains the pattern are expected.
    void Allow(const std::string& pattern) { allowed.push_back("*" + pattern + "*"); }
    /// Expects those by which the game records a request that got no usable reply.
    void AllowLostRequests();
    /// Throws for the first unexpected exception since the last call.
    void Check();

    /// Oldest first.
    std::vector<engine::LogMessage> messages;

private:
    void Hear(const engine::LogMessage& message);

    bool echoes;
    std::vector<std::string> allowed;
    std::string unexpected;
    engine::Guard listening;
};

}  // namespace playtest
