#include "core/logging/logger_settings.h"

#include <atomic>

namespace Scripts {
namespace {
std::atomic<const LoggerSettings*> settingsInForce;
}

REGISTER_CLASS(LoggerSettings);

LoggerSettings::~LoggerSettings() {
    if (settingsInForce == this) settingsInForce = nullptr;
}

void LoggerSettings::OnLoaded() { settingsInForce = this; }

LogsLevel LoggerSettings::LogLevelToLogType(LogType type) {
    switch (type) {
        case LogType::Error: return LogsLevel::Error;
        case LogType::Assert: return LogsLevel::Assert;
        case LogType::Warning: return LogsLevel::Warning;
        case LogType::Log: return LogsLevel::Info;
        case LogType::Exception: return LogsLevel::Exception;
    }
    return LogsLevel::Disable;
}

bool LoggerSettings::Admits(std::string_view callerNamespace, LogType type) {
    const auto* settings = settingsInForce.load();
    if (!settings) return true;
    const auto entry = settings->logLevel.find(callerNamespace);
    if (entry == settings->logLevel.end()) return true;
    const int needed = static_cast<int>(LogLevelToLogType(type));
    return std::ranges::any_of(entry->second, [needed](LogsLevel flags) { return static_cast<int>(flags) & needed; });
}

}  // namespace Scripts
