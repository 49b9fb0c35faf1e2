#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>

#include "server/game_server.h"
#include "server/push_hub.h"
#include "server/state/world.h"

namespace server {

/// What a running server owns, and the one way to its state.
class Host {
public:
    explicit Host(ServerOptions options);

    /// Runs `work` alone, commits unless it throws, and only then sends its pushes.
    void Transact(const std::function<void(World&)>& work);
    /// Pays the computer-run players' visits, at most once per second of the clock.
    void Tick();

    const ServerOptions options;
    const Balance balance;
    PushHub pushes;
    /// Set by the constructor and then only read.
    std::string telemetrySecret;
    /// Read and written within transactions.
    std::string lastPlayer;

private:
    std::mutex mutex;
    Database database;
    Random random;
    Staging staging;
    std::atomic<Seconds> lastTick = 0;
};

}  // namespace server
