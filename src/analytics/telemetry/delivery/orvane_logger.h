#pragma once

#include <optional>
#include <vector>

#include "analytics/telemetry/core/routine.h"
#include "analytics/telemetry/delivery/event_cache_file.h"
#include "analytics/telemetry/delivery/orvane_request.h"
#include "analytics/telemetry/logger.h"

namespace Quillfen::Services::Orvane {

/// Delivers events: caches them in memory and in a file, and posts the oldest in signed batches while the device is
/// online. A failed batch returns to the front of the cache and doubles the wait before the next.
class OrvaneLogger final : public Logger {
public:
    ~OrvaneLogger() override { Flush(); }

    void LogEvent(OrvaneEvent& event) override;
    void Configure(std::shared_ptr<const OrvaneConfig> newConfig) override;
    void Flush() override;

    /// The event's table with the keys that every event has.
    Hashtable GetEventData(OrvaneEvent& event) const;
    void CacheEvent(const Hashtable& table);
    void SaveCachedEventsToDisk() { pendingSave = true; }

    /// Seconds to wait before the next batch.
    float RetryTime() const;

    /// Whether the service refused the batch, which sending it again would not change.
    static bool AuthOrSuccessFailed(const std::string& response);

private:
    bool IsActive() const;
    void AddCommonData(Hashtable& table) const;

    Core::Routine KeepFileUpToDate();
    void PrependLoaded(const CachedEvents& loaded);

    Core::Routine SendLoop();
    Core::Routine StatusLoop();
    bool IsRequestDone() const { return !cachedEventsRequest || cachedEventsRequest->isDone; }
    std::vector<Hashtable> TakeBatch();
    void SendBatch(std::vector<Hashtable> batch);
    /// Signs the events that have no signature yet, in place, so that one sent again keeps its first.
    Hashtable CreateBatchDataFromEvents(std::vector<Hashtable>& events) const;
    void OnRequestResponse(const std::string& response, Core::WebRequestStatus status, const std::string& error);

    std::shared_ptr<const OrvaneConfig> config;
    CachedEvents cachedEvents;

    /// Absent until the logger first is active.
    std::shared_ptr<EventCacheFile> file;
    bool hasLoaded = false;
    bool pendingSave = false;
    std::uint64_t revision = 0;

    std::optional<OrvaneRequest> cachedEventsRequest;
    /// The batch in flight, which is neither in the cache nor in the file.
    CachedEvents pendingEvents;
    int retryExponent = 0;
};

}  // namespace Quillfen::Services::Orvane
