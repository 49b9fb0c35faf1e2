/*
 * Hands each log message to the registered listeners, on the writing thread and in the order they
 * joined. A failure is dropped if it is a cancellation and otherwise turned into text first. One
 * mutex guards the list during delivery as well as changes, so a slow listener holds up every
 * other writer.
 */
#include "engine/base/log.h"

#include <boost/core/demangle.hpp>
#include <list>
#include <mutex>

#include "engine/tasks/task.h"

namespace engine {

namespace {
// The mutex is recursive because listeners run while it is held and may themselves write to the
// log.
struct LogListeners {
    std::recursive_mutex mutex;
    std::list<std::function<void(const LogMessage&)>> all;
};

LogListeners& TheLogListeners() {
    // Never deleted, so the log still works while static objects are being destroyed.
    static auto* listeners = new LogListeners();
    return *listeners;
}
}  // namespace

void Log::Write(LogType type, std::string text, std::string trace) {
    const LogMessage message{type, std::move(text), std::move(trace)};
    auto& listeners = TheLogListeners();
    const std::scoped_lock lock(listeners.mutex);
    for (const auto& listener : listeners.all) listener(message);
}

void Log::Exception(const std::exception_ptr& failure, std::string trace) {
    if (!IsCancellation(failure)) Write(LogType::Exception, Describe(failure), std::move(trace));
}

Guard Log::Listen(std::function<void(const LogMessage&)> listener) {
    auto& listeners = TheLogListeners();
    const std::scoped_lock lock(listeners.mutex);
    // A list iterator stays valid while other entries come and go, so the guard can erase exactly
    // this one.
    const auto entry = listeners.all.insert(listeners.all.end(), std::move(listener));
    return Guard([&listeners, entry] {
        const std::scoped_lock lock(listeners.mutex);
        listeners.all.erase(entry);
    });
}

std::string Describe(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return boost::core::demangle(typeid(error).name()) + ": " + error.what();
    } catch (...) {
        return "Unknown exception";
    }
}

}  // namespace engine
