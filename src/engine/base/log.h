#pragma once

#include <exception>
#include <functional>
#include <string>

#include "engine/base/enum.h"
#include "engine/base/guard.h"

namespace engine {

BOOST_DEFINE_ENUM_CLASS(LogType, Error, Assert, Warning, Log, Exception)

struct LogMessage {
    LogType type;
    std::string text;
    /// Where the message came from, when the writer knows.
    std::string trace;
};

/// The process's log. Any thread may write to it; it prints nothing by itself.
namespace Log {

void Write(LogType type, std::string text, std::string trace = {});
inline void Info(std::string text) { Write(LogType::Log, std::move(text)); }
inline void Warning(std::string text) { Write(LogType::Warning, std::move(text)); }
inline void Error(std::string text) { Write(LogType::Error, std::move(text)); }

/// Logs a failure, unless it is a cancellation.
void Exception(const std::exception_ptr& failure, std::string trace = {});

/// Hears every message, on the thread that wrote it, until the guard ends.
Guard Listen(std::function<void(const LogMessage&)> listener);

}  // namespace Log

/// The exception's class and message.
std::string Describe(const std::exception_ptr& failure);

/// Calls into game code from the frame loop: a failure is logged and the frame goes on.
template <class Action>
void RunLogged(Action&& action) noexcept {
    try {
        action();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

}  // namespace engine
