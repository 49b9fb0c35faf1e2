/*
 * Queues events in memory, mirrors the queue to a file and posts it in batches, through routines
 * that share cachedEvents. Configure must come first, since logging reads the config. SendLoop
 * moves the oldest events into pendingEvents while a request runs, and OnRequestResponse drops
 * them or puts them back in front. Logging, sending and failed batches set pendingSave, which
 * KeepFileUpToDate turns into a snapshot for a worker to write.
 */
#include "analytics/telemetry/delivery/orvane_logger.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <boost/algorithm/string/predicate.hpp>
#include <nlohmann/json.hpp>

#include "analytics/telemetry/core/connection_tester.h"
#include "analytics/telemetry/core/debug.h"
#include "analytics/telemetry/core/time_utils.h"
#include "analytics/telemetry/delivery/signature.h"
#include "analytics/telemetry/events/orvane_event.h"
#include "engine/tasks/waits.h"
#include "engine/tasks/workers.h"

namespace Quillfen::Services::Orvane {

namespace {

constexpr float kShortestRetryTime = 5;
constexpr float kStatusSeconds = 2;

// Fills only a missing key, so a value the table already carries wins.
void AddData(Hashtable& table, const char* key, std::string value) {
    if (!table.contains(key)) table[key] = std::move(value);
}

/// The table as a reload would give it, so that what is signed now is also what is sent then.
Hashtable AsStored(const Hashtable& table) { return Hashtable::parse(ToJsonText(table)); }

// Null and the number 0 do not count as false here.
bool ReadsAsFalse(const Hashtable& value) {
    return value == false || (value.is_string() && boost::iequals(value.get<std::string>(), "false"));
}

}  // namespace

void OrvaneLogger::Configure(std::shared_ptr<const OrvaneConfig> newConfig) {
    config = std::move(newConfig);
    // The file doubles as the mark that the routines were started. A later call only swaps the
    // config and keeps the first file path.
    if (!IsActive() || file) return;
    file = std::make_shared<EventCacheFile>(config->cachedEventsFilePath);
    Core::StartRoutine(SendLoop());
    Core::StartRoutine(KeepFileUpToDate());
    Core::ConnectionTester::Instance().StartConnectionPolling();
}

bool OrvaneLogger::IsActive() const {
    return !config->appId.empty() && !config->appSecret.empty() && !config->clientVersion.empty() &&
           !config->platform.empty();
}

void OrvaneLogger::LogEvent(OrvaneEvent& event) { CacheEvent(GetEventData(event)); }

Hashtable OrvaneLogger::GetEventData(OrvaneEvent& event) const {
    auto table = event.GetEventData();
    AddCommonData(table);
    return table;
}

void OrvaneLogger::AddCommonData(Hashtable& table) const {
    const auto milliseconds = Core::TimeUtils::GetUnixTimeStampInMilliseconds();
    AddData(table, "appId", config->appId);
    AddData(table, "platform", config->platform);
    AddData(table, "appVersion", config->clientVersion);
    AddData(table, "timestamp", fmt::to_string(milliseconds / 1000));
    // Padded to three digits: 1700000000042 gives the timestamp "1700000000" and "042" here.
    AddData(table, "milliseconds", fmt::format("{:03}", milliseconds % 1000));
}

void OrvaneLogger::CacheEvent(const Hashtable& table) {
    cachedEvents.push_back(std::make_shared<const Hashtable>(AsStored(table)));
    pendingSave = true;
}

Core::Routine OrvaneLogger::KeepFileUpToDate() {
    const auto loading = engine::RunOnWorker([file = file] { return file->Load(); });
    co_yield loading;
    // Flush may have merged the file during the wait, and a second merge would double its events.
    // The loop below starts only now, as an earlier save would overwrite the unsent events on
    // disk.
    if (!hasLoaded) PrependLoaded(loading.Result());

    for (;;) {
        co_yield engine::EndOfFrame();
        if (!std::exchange(pendingSave, false)) continue;
        // The snapshot and its number are taken together, so a later Flush has a higher number and
        // wins even if this save reaches the file last.
        co_yield engine::RunOnWorker(
            [file = file, events = cachedEvents, number = ++revision] { file->Save(events, number); });
    }
}

void OrvaneLogger::PrependLoaded(const CachedEvents& loaded) {
    cachedEvents.insert(cachedEvents.begin(), loaded.begin(), loaded.end());
    hasLoaded = true;
}

void OrvaneLogger::Flush() {
    if (!file) return;
    // Saving replaces the whole file, so its events must be merged first, on the calling thread if
    // the worker's load is not in yet.
    if (!hasLoaded) PrependLoaded(file->Load());
    pendingSave = false;
    file->Save(cachedEvents, ++revision);
}

// Exponents 0, 1 and 3 give 5, 10 and 40 seconds. A negative exponent counts as 0.
float OrvaneLogger::RetryTime() const { return std::ldexp(kShortestRetryTime, std::max(retryExponent, 0)); }

Core::Routine OrvaneLogger::SendLoop() {
    if (config->showInternalLogs) Core::StartRoutine(StatusLoop());
    for (;;) {
        co_yield engine::WaitUntil([this] { return !cachedEvents.empty() && IsRequestDone(); });
        co_yield engine::Delay(RetryTime());
        if (IsActive() && Core::ConnectionTester::Instance().isConnected() && !deferSendingEvents()) {
            SendBatch(TakeBatch());
            SaveCachedEventsToDisk();
        }
        co_yield engine::NextFrame();
    }
}

Core::Routine OrvaneLogger::StatusLoop() {
    for (;;) {
        LogInternal(fmt::format("Connected: {}, has events: {}, request done: {}",
                                Core::ConnectionTester::Instance().isConnected(), !cachedEvents.empty(),
                                IsRequestDone()));
        co_yield engine::Delay(kStatusSeconds);
    }
}

// Copies the events, as the cached tables are const. The limit on saved events applies to what is
// left after the batch: with a limit of 100 and 103 left, the oldest 3 are dropped.
std::vector<Hashtable> OrvaneLogger::TakeBatch() {
    std::vector<Hashtable> batch;
    while (!cachedEvents.empty() && batch.size() < OrvaneConfig::MAX_EVENTS_PER_BATCH) {
        batch.push_back(*cachedEvents.front());
        cachedEvents.pop_front();
    }
    for (auto& event : batch) engine::RunLogged([&] { BeforeSendEventData(event); });
    while (std::ssize(cachedEvents) > config->maxSavedCachedEvents()) cachedEvents.pop_front();
    return batch;
}

void OrvaneLogger::SendBatch(std::vector<Hashtable> batch) {
    const auto& baseUrl = config->isDevGame ? config->stagingUrl : config->productionUrl;
    // This destroys the previous request, which must be done by now. Building the data also signs
    // the batch in place, so it has to come before the events move to pendingEvents.
    auto& request = cachedEventsRequest.emplace(baseUrl + "logBatchEvent/", CreateBatchDataFromEvents(batch));
    for (auto& event : batch) pendingEvents.push_back(std::make_shared<const Hashtable>(std::move(event)));
    request.onResponseCallback = [this](const auto& response, auto status, const auto&, const auto& error) {
        OnRequestResponse(response, status, error);
    };
    Core::StartRoutine(request.Send(config));
}

Hashtable OrvaneLogger::CreateBatchDataFromEvents(std::vector<Hashtable>& events) const {
    Hashtable batch = {{"events", Hashtable::array()}};
    for (auto& event : events) {
        if (!HasValue(event, "signature")) {
            // The signature covers the whole table, so a leftover key must go first.
            event.erase("signature");
            HMACAuthenticator::SignData(event, config->appSecret);
        }
        batch["events"].push_back(Flatten(event));
    }
    AddCommonData(batch);
    return batch;
}

void OrvaneLogger::OnRequestResponse(const std::string& response, Core::WebRequestStatus status,
                                     const std::string& error) {
    const auto batch = std::exchange(pendingEvents, {});
    // A refused batch is dropped like a delivered one, whatever the status says.
    if (AuthOrSuccessFailed(response) || (error.empty() && status == Core::WebRequestStatus::Success)) {
        retryExponent = 0;
        return;
    }
    retryExponent = std::min(retryExponent + 1, config->maxRetryTimeExponent);
    cachedEvents.insert(cachedEvents.begin(), batch.begin(), batch.end());
    SaveCachedEventsToDisk();
}

bool OrvaneLogger::AuthOrSuccessFailed(const std::string& response) {
    const auto verdict = Hashtable::parse(response, nullptr, /*allow_exceptions=*/false);
    // A reply that is not JSON parses to a discarded value, which contains no key, so it is no
    // refusal.
    if (!verdict.contains("authentication") || !verdict.contains("success")) return false;
    const bool isRefused = ReadsAsFalse(verdict["authentication"]) || ReadsAsFalse(verdict["success"]);
    if (isRefused) Core::Debug::LogError("AuthOrSuccessFailed", response);
    return isRefused;
}

}  // namespace Quillfen::Services::Orvane
