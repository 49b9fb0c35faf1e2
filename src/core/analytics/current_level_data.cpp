/*
 * Keeps the counters of one location in memory and stores them as JSON under a single preferences
 * key. ResumeAt or StartAt must run before Current is used. Later changes to the fields reach
 * storage only through Save.
 */
#include "core/analytics/current_level_data.h"

#include "core/json/json.h"
#include "core/logging/logger.h"
#include "platform/preferences.h"
#include "platform/services.h"

namespace Scripts {
namespace {
constexpr std::string_view kLevelDataKey = "CURRENT_LEVEL_DATA";
}

CurrentLevelData& CurrentLevelData::Current() {
    if (!*current) throw std::logic_error("There is no per-level record before the first login");
    return **current;
}

void CurrentLevelData::ResumeAt(int location) {
    const auto stored = Load();
    // A record of another location is dropped: stored counts for 4 are no use when resuming at 5.
    if (!stored || stored->location != location) return StartAt(location);
    current->emplace(*stored).Save();
}

// The fields not named here take their defaults, so the counters start at 0 and replace the stored
// ones.
void CurrentLevelData::StartAt(int location) { current->emplace(CurrentLevelData{.location = location}).Save(); }

bool CurrentLevelData::HasKey() { return platform::Current().preferences->HasKey(kLevelDataKey); }

std::optional<CurrentLevelData> CurrentLevelData::Load() {
    const auto stored = platform::Current().preferences->GetString(kLevelDataKey);
    if (stored.empty()) return std::nullopt;
    try {
        return FromJson<CurrentLevelData>(stored);
    } catch (const JsonError& error) {
        // Lost counters must not keep the player from logging in.
        Logger::LogWarning(fmt::format("{} is unreadable: {}", kLevelDataKey, error.what()));
        return std::nullopt;
    }
}

void CurrentLevelData::Save() const { platform::Current().preferences->SetString(kLevelDataKey, ToJson(*this)); }

}  // namespace Scripts
