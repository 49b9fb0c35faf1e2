#include "analytics/telemetry/delivery/event_cache_file.h"

#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "platform/files.h"

namespace Quillfen::Services::Orvane {

namespace {

// Copying and writing a table recurse, so a line that nests without end would overflow the stack later.
constexpr int kDeepestCachedTable = 32;

std::shared_ptr<const Hashtable> ParseCachedEvent(std::string_view line) {
    bool isTooDeep = false;
    const auto watchDepth = [&](int depth, Hashtable::parse_event_t, const Hashtable&) {
        isTooDeep = isTooDeep || depth > kDeepestCachedTable;
        return !isTooDeep;
    };
    auto table = Hashtable::parse(line, watchDepth, /*allow_exceptions=*/false);
    return table.is_object() && !isTooDeep ? std::make_shared<const Hashtable>(std::move(table)) : nullptr;
}

}  // namespace

CachedEvents ParseEventCache(std::string_view content) {
    CachedEvents events;
    while (!content.empty()) {
        const auto line = content.substr(0, content.find('\n'));
        content.remove_prefix(std::min(line.size() + 1, content.size()));
        if (auto event = ParseCachedEvent(line)) events.push_back(std::move(event));
    }
    return events;
}

std::string WriteEventCache(const CachedEvents& events) {
    std::string content;
    for (const auto& event : events) content += ToJsonText(*event) + '\n';
    return content;
}

CachedEvents EventCacheFile::Load() const { return ParseEventCache(platform::ReadFile(path).value_or("")); }

void EventCacheFile::Save(const CachedEvents& events, std::uint64_t revision) {
    const std::scoped_lock lock(saving);
    if (revision < savedRevision) return;
    savedRevision = revision;
    try {
        platform::ReplaceFile(path, WriteEventCache(events));
    } catch (const std::system_error& error) {
        // An error in the log would become an event, and that would ask for another save.
        engine::Log::Warning(error.what());
    }
}

}  // namespace Quillfen::Services::Orvane
