#pragma once

#include "core/prelude.h"

namespace Scripts {

/// Flags for the kinds of message that get through.
enum class LogsLevel { Disable = 0, Exception = 1, Error = 2, Warning = 4, Info = 8, Assert = 16, All = 31 };
BOOST_DESCRIBE_ENUM(LogsLevel, Disable, Exception, Error, Warning, Info, Assert, All)

/// The flags of each namespace. Written as two lists of one length, `keys` and `values`, each value a list of flag
/// names; a key given twice is a load error.
class ContainerDictionary : public std::map<std::string, LogsLevel, std::less<>> {
public:
    void Read(const Value& value, const Reader& reader);
};

/// Which messages each namespace may log. A namespace is a source folder of the game, written with dots:
/// `core.assets`. One that is not listed logs everything.
class LoggerSettings : public DataAsset {
public:
    ContainerDictionary logLevel;
    FIELDS(logLevel)

    ~LoggerSettings() override;

    /// Lists every namespace of the game, and only those, then brings these settings into force: the settings loaded
    /// last are those in force.
    void OnLoaded() override;

    /// Adds each of the game's namespaces that is missing, with All, and drops any key that is not one of them.
    /// Flags already set for a namespace stay.
    void ReInit();

    // For the settings tool. A key that is not listed is left alone. Settings in force are only ever read, from any
    // thread, so the game never calls these.
    void EnableKeyLevel(std::string_view key, LogsLevel flags);
    void DisableKeyLevel(std::string_view key, LogsLevel flags);
    void SetKeyLevel(std::string_view key, LogsLevel flags);
    void SetAllLevel(LogsLevel flags);

    /// The text of the settings file for these settings.
    std::string Stored() const;

    static LogsLevel LogLevelToLogType(LogType type);
    /// Safe on any thread.
    static bool Admits(std::string_view callerNamespace, LogType type);
};

}  // namespace Scripts
