/*
 * Owns the balance, the database and the push hub, and runs all work on the state one transaction
 * at a time. A call passes a function to Transact, which builds a World for it, saves the changes
 * and then delivers the notices. The constructor and Tick go the same way.
 */
#include "server/host.h"

#include <chrono>

#include "server/rules/bots.h"

namespace server {
namespace {

Seconds SystemTime() {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()).time_since_epoch().count();
}

// Links are resolved first: /opt/z/bin/server gives /opt/z/share/zandor and the name.
std::filesystem::path SharedFolder(const char* name) {
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "share" / "zandor" / name;
}

ServerOptions WithDefaults(ServerOptions options) {
    if (!options.now) options.now = SystemTime;
    if (!options.seed) options.seed = std::random_device()();
    if (options.dataDirectory.empty()) options.dataDirectory = SharedFolder("server");
    if (options.pictureDirectory.empty()) options.pictureDirectory = SharedFolder("pictures");
    return options;
}

}  // namespace

Host::Host(ServerOptions given)
    : options(WithDefaults(std::move(given))),
      balance(LoadBalance(options.dataDirectory)),
      database(options.database),
      random(*options.seed) {
    Transact([this](World& world) {
        SettleBots(world);
        telemetrySecret = options.telemetrySecret.empty() ? database.Key("telemetry_secret") : options.telemetrySecret;
    });
}

void Host::Transact(const std::function<void(World&)>& work) {
    // The mutex is not recursive, so work must not call Transact again.
    std::unique_lock lock(mutex);
    World world(balance, database, random, staging, options.now());
    database.Transact([&] {
        work(world);
        world.SaveChanges();
    });
    // Push callbacks run without the lock, so a slow one does not hold up other transactions.
    lock.unlock();
    for (const auto& notice : world.notices) pushes.Deliver(notice);
}

void Host::Tick() {
    // The exchange lets one of several threads through when they tick within the same second.
    if (const auto now = options.now(); lastTick.exchange(now) != now) Transact(RunBotVisits);
}

}  // namespace server
