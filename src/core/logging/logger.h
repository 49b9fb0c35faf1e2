#pragma once

#include <source_location>

#include "core/prelude.h"

namespace Scripts {

class LoggerSettings;

/// The game's way into the log, from any thread. It tags a message with its caller and drops it when the settings say
/// so. Never pass it a token.
class Logger : public Component {
public:
    using Caller = std::source_location;

    /// A Logger in the first scene brings the settings into force.
    std::shared_ptr<LoggerSettings> settings;
    FIELDS(settings)

    static void Log(std::string_view message, Caller caller = Caller::current());
    static void LogWarning(std::string_view message, Caller caller = Caller::current());
    static void LogError(std::string_view message, Caller caller = Caller::current());
    static void LogException(std::string_view message, Caller caller = Caller::current());
    /// A cancellation is not logged.
    static void LogException(const std::exception_ptr& failure, Caller caller = Caller::current());
    /// Logs as the others do, but names no member: `newLine` changes nothing.
    static void ScreenLog(std::string_view message, bool newLine, LogType logType, Caller caller = Caller::current());
    static void ScreenLogError(std::string_view message, bool newLine, Caller caller = Caller::current());

    /// "Class.Method", from a function's signature as the compiler spells it. A class outside any namespace reads
    /// "MissFN_" followed by the member's name, or "NoAnyName" when no member is named.
    static std::string FormatType(std::string_view signature, std::string_view memberName);
};

}  // namespace Scripts
