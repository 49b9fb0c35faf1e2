#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "analytics/telemetry/hashtable.h"

namespace Quillfen::Services::Orvane {

class OrvaneConfig {
public:
    static constexpr int MAX_EVENTS_PER_BATCH = 100;

    OrvaneConfig();

    /// Setup also registers a DebugLogger.
    bool showDebugEvents = false;
    bool showEventResponse = false;
    bool showInternalLogs = false;
    /// Batches go to the staging service.
    bool isDevGame = false;
    /// Base addresses, ending in "/api/events/".
    std::string productionUrl;
    std::string stagingUrl;

    /// While any of these four is empty, nothing is stored or sent.
    std::string appId = "APP ID";
    std::string appSecret;
    std::string clientVersion = "INVALID";
    std::string platform = "android";

    /// The store's share of a purchase, as a fraction.
    float platformRevenueCutPercent = 0;
    std::filesystem::path cachedEventsFilePath;
    int maxRetryTimeExponent = 6;
    /// In seconds.
    int requestTimeOut = 30;
    /// May change each event as it is taken into a batch.
    std::function<void(Hashtable& eventData)> onBeforeSendEvent;

    int maxSavedCachedEvents() const { return cacheLimit; }
    void SetMaxSavedCachedEvents(int count) { cacheLimit = std::max(count, MAX_EVENTS_PER_BATCH); }

private:
    int cacheLimit = 100'000;
};

}  // namespace Quillfen::Services::Orvane
