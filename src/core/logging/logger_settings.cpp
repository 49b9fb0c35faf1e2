/*
 * Decides which log messages pass, from a table of flags for each namespace. Loading fills the
 * table through ContainerDictionary::Read; OnLoaded then matches it to the game's own namespaces
 * and publishes the settings through a global pointer, which Admits reads for a message. The table
 * is read without a lock, so it must be complete before it is published and stay unchanged
 * afterwards. Stored writes the same two lists that Read takes.
 */
#include "core/logging/logger_settings.h"

#include <yaml-cpp/yaml.h>

#include <atomic>

namespace Scripts {
namespace {

// Does not own the settings. While it is null, Admits lets everything through.
std::atomic<const LoggerSettings*> settingsInForce;

/// Every source folder of the game, from the build.
constexpr std::string_view kGameNamespaces[] = {
#include "core/logging/game_namespaces.inc"
};

LogsLevel operator|(LogsLevel a, LogsLevel b) {
    return static_cast<LogsLevel>(static_cast<int>(a) | static_cast<int>(b));
}
LogsLevel operator&(LogsLevel a, LogsLevel b) {
    return static_cast<LogsLevel>(static_cast<int>(a) & static_cast<int>(b));
}
// Masked to the known flags, so that ~Error is 31 - 2 = 29 and not a negative number.
LogsLevel operator~(LogsLevel a) {
    return static_cast<LogsLevel>(~static_cast<int>(a) & static_cast<int>(LogsLevel::All));
}

// An empty list gives Disable; Error and Warning together give 2 | 4 = 6.
LogsLevel ReadFlags(const Value& names) {
    auto flags = LogsLevel::Disable;
    for (const auto& name : names.Items()) {
        LogsLevel flag{};
        ReadValue(name, flag);
        flags = flags | flag;
    }
    return flags;
}

// All and Disable are written alone. The loop has to skip them: Disable is 0 and would match any
// flags, and All would repeat the single ones. The value 6 gives Error and Warning.
std::vector<std::string_view> FlagNames(LogsLevel flags) {
    if (flags == LogsLevel::All || flags == LogsLevel::Disable) return {EnumName(flags)};
    std::vector<std::string_view> names;
    for (const auto& [name, flag] : Enumerators<LogsLevel>()) {
        if (flag != LogsLevel::All && flag != LogsLevel::Disable && (flags & flag) == flag) names.push_back(name);
    }
    return names;
}

struct StoredLists {
    std::vector<Value> keys;
    std::vector<Value> values;
    FIELDS(keys, values)
};

}  // namespace

REGISTER_CLASS(LoggerSettings);

void ContainerDictionary::Read(const Value& value, const Reader& reader) {
    StoredLists lists;
    ReadValue(value, lists, reader);
    // The loop below uses one index for both lists.
    if (lists.keys.size() != lists.values.size()) {
        value.Fail(fmt::format("{} keys but {} values", lists.keys.size(), lists.values.size()));
    }
    clear();
    for (std::size_t i = 0; i < lists.keys.size(); ++i) {
        const auto& key = lists.keys[i];
        if (!try_emplace(key.Text(), ReadFlags(lists.values[i])).second) {
            key.Fail(fmt::format("'{}' is given twice", key.Text()));
        }
    }
}

LoggerSettings::~LoggerSettings() {
    // Settings loaded later may have taken over, and destroying older ones must not clear those.
    if (settingsInForce == this) settingsInForce = nullptr;
}

void LoggerSettings::OnLoaded() {
    ReInit();
    settingsInForce = this;
}

void LoggerSettings::ReInit() {
    for (const auto name : kGameNamespaces) logLevel.try_emplace(std::string(name), LogsLevel::All);
    std::erase_if(logLevel, [](const auto& entry) {
        return std::ranges::find(kGameNamespaces, entry.first) == std::end(kGameNamespaces);
    });
}

void LoggerSettings::EnableKeyLevel(std::string_view key, LogsLevel flags) {
    if (const auto entry = logLevel.find(key); entry != logLevel.end()) entry->second = entry->second | flags;
}

void LoggerSettings::DisableKeyLevel(std::string_view key, LogsLevel flags) {
    if (const auto entry = logLevel.find(key); entry != logLevel.end()) entry->second = entry->second & ~flags;
}

void LoggerSettings::SetKeyLevel(std::string_view key, LogsLevel flags) {
    if (const auto entry = logLevel.find(key); entry != logLevel.end()) entry->second = flags;
}

void LoggerSettings::SetAllLevel(LogsLevel flags) {
    for (auto& entry : logLevel) entry.second = flags;
}

std::string LoggerSettings::Stored() const {
    YAML::Emitter out;
    out << YAML::BeginMap << YAML::Key << "class" << YAML::Value << "LoggerSettings";
    out << YAML::Key << "logLevel" << YAML::Value << YAML::BeginMap;
    out << YAML::Key << "keys" << YAML::Value << YAML::BeginSeq;
    for (const auto& entry : logLevel) out << entry.first;
    out << YAML::EndSeq << YAML::Key << "values" << YAML::Value << YAML::BeginSeq;
    // Walks the map in the same order as for the keys, so that positions in the two lists match.
    for (const auto& entry : logLevel) {
        out << YAML::Flow << YAML::BeginSeq;
        for (const auto name : FlagNames(entry.second)) out << std::string(name);
        out << YAML::EndSeq;
    }
    out << YAML::EndSeq << YAML::EndMap << YAML::EndMap;
    return std::string(out.c_str()) + "\n";
}

LogsLevel LoggerSettings::LogLevelToLogType(LogType type) {
    switch (type) {
        case LogType::Error: return LogsLevel::Error;
        case LogType::Assert: return LogsLevel::Assert;
        case LogType::Warning: return LogsLevel::Warning;
        case LogType::Log: return LogsLevel::Info;
        case LogType::Exception: return LogsLevel::Exception;
    }
    // Reached by a value outside the enumeration. Disable shares no bit with any flags, so Admits
    // drops such a message for a listed namespace.
    return LogsLevel::Disable;
}

bool LoggerSettings::Admits(std::string_view callerNamespace, LogType type) {
    const auto* settings = settingsInForce.load();
    if (!settings) return true;
    // The name must match exactly: an entry for core does not cover core.assets. With flags 6, a
    // warning passes because 6 & 4 = 4, while a plain log message gives 6 & 8 = 0 and is dropped.
    const auto entry = settings->logLevel.find(callerNamespace);
    if (entry == settings->logLevel.end()) return true;
    return (entry->second & LogLevelToLogType(type)) != LogsLevel::Disable;
}

}  // namespace Scripts
