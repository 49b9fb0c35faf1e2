#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string_view>

#include "analytics/telemetry/hashtable.h"

namespace Quillfen::Services::Orvane {

/// Oldest first. The tables never change, so a copy of the list is a cheap snapshot that a worker may read.
using CachedEvents = std::deque<std::shared_ptr<const Hashtable>>;

/// Reads one JSON object per line. Other lines are skipped, so damage costs only the events it touches.
CachedEvents ParseEventCache(std::string_view content);
std::string WriteEventCache(const CachedEvents& events);

/// The file of unsent events. Any thread may use it. Trouble with the disk is only warned about.
class EventCacheFile {
public:
    explicit EventCacheFile(std::filesystem::path path) : path(std::move(path)) {}

    CachedEvents Load() const;
    /// A save that a later revision has overtaken is dropped.
    void Save(const CachedEvents& events, std::uint64_t revision);

private:
    const std::filesystem::path path;
    std::mutex saving;
    std::uint64_t savedRevision = 0;
};

}  // namespace Quillfen::Services::Orvane
