#pragma once

#include "core/prelude.h"

namespace Scripts {

/// Flags for the kinds of message that get through.
enum class LogsLevel { Disable = 0, Exception = 1, Error = 2, Warning = 4, Info = 8, Assert = 16, All = 31 };
BOOST_DESCRIBE_ENUM(LogsLevel, Disable, Exception, Error, Warning, Info, Assert, All)

/// Which messages each namespace may log. A namespace is a source folder, written with dots: `core.assets`. One that
/// is not listed logs everything.
class LoggerSettings : public DataAsset {
public:
    std::map<std::string, std::vector<LogsLevel>, std::less<>> logLevel;
    FIELDS(logLevel)

    ~LoggerSettings() override;

    /// The settings loaded last are those in force.
    void OnLoaded() override;

    static LogsLevel LogLevelToLogType(LogType type);
    /// Safe on any thread.
    static bool Admits(std::string_view callerNamespace, LogType type);
};

}  // namespace Scripts
