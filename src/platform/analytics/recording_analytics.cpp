/*
 * Stands in for the analytics services and the crash reporter by turning each call into one line
 * of JSON. Every class passes the call's name and arguments to its own Recorder, which adds the
 * service name and hands the text to a journal. AddRecordingAnalytics puts the four objects into
 * Services, three of them writing to one journal and the crash reporter to another. Nothing is
 * kept or sent here, so what becomes of a line is up to the journal.
 */
#include "platform/analytics/recording_analytics.h"

#include <nlohmann/json.hpp>

#include "platform/analytics/attribution.h"
#include "platform/analytics/game_statistics.h"
#include "platform/analytics/product_analytics.h"
#include "platform/crash_reporter.h"
#include "platform/services.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

// Initialised by position, so `service` must stay before `journal`. It copies the journal
// function, which must not be empty, since calling an empty one throws.
struct Recorder {
    // Calls without arguments give just the two fixed members, such as
    // {"service":"gameStatistics","call":"initialize"}.
    void operator()(const char* call, const Json& arguments = Json::object()) const {
        Json line = {{"service", service}, {"call", call}};
        // Merges at the top level, where an argument named "service" or "call" would overwrite the
        // fixed member. That is why maps from callers go in nested, under a key of their own.
        line.update(arguments);
        // Compact output escapes line breaks inside strings, so a record stays on one line.
        // Invalid UTF-8 is replaced, where the default handler would throw into the code that made
        // the call.
        journal(line.dump(-1, ' ', false, Json::error_handler_t::replace));
    }

    const char* service;
    AnalyticsJournal journal;
};

class RecordingAttribution final : public Attribution {
public:
    explicit RecordingAttribution(const AnalyticsJournal& journal) : record{"attribution", journal} {}

    void Start(const AttributionSettings& settings) override {
        Json arguments = {{"logLevel", settings.logLevel},
                          {"appId", settings.appId},
                          {"instantAppId", settings.instantAppId},
                          {"containerAppGroupId", settings.containerAppGroupId},
                          {"retrieveAttribution", settings.retrieveAttribution},
                          {"intelligentConsent", settings.intelligentConsent},
                          {"partnerName", settings.partnerName},
                          {"partnerApp", settings.partnerApp},
                          {"sleep", settings.sleep},
                          {"trackingPromptEnabled", settings.trackingPromptEnabled},
                          {"trackingPromptWaitSeconds", settings.trackingPromptWaitSeconds},
                          {"trackingPromptAutomatic", settings.trackingPromptAutomatic}};
        // Left out when unset, so that a reader of the journal can tell "no choice given" from
        // false.
        if (settings.limitAdTracking) arguments["limitAdTracking"] = *settings.limitAdTracking;
        record("start", arguments);
    }

    void SetIdentityLink(const Values& link) override { record("identityLink", {{"link", link}}); }

    // No campaign leads here and nobody is asked for consent, so neither handler ever has news.
    void SetAttributionHandler(std::function<void(const std::string&)>) override { record("attributionHandler"); }
    void SetConsentStatusHandler(std::function<void()>) override { record("consentStatusHandler"); }

    // The values stay in an object of their own, so a value called "name" cannot replace the
    // event's name.
    void SendEvent(const std::string& name, const Values& values) override {
        record("event", {{"name", name}, {"values", values}});
    }

private:
    Recorder record;
};

class RecordingProductAnalytics final : public ProductAnalytics {
public:
    explicit RecordingProductAnalytics(const AnalyticsJournal& journal) : record{"productAnalytics", journal} {}

    void Initialize(const ProductAnalyticsSettings& settings) override {
        // Only whether there is a key is written, which keeps the key itself out of the journal.
        record("initialize", {{"endpoint", settings.endpoint},
                              {"logging", settings.logging},
                              {"automaticSessionEvents", settings.automaticSessionEvents},
                              {"hasApiKey", !settings.apiKey.empty()}});
    }

    // JSON has no infinity or NaN, so a price like that is written as null.
    void LogRevenue(const std::string& productId, int quantity, double price) override {
        record("revenue", {{"productId", productId}, {"quantity", quantity}, {"price", price}});
    }

    void LogEvent(const std::string& name, const Json& properties) override {
        record("event", {{"name", name}, {"properties", properties}});
    }

private:
    Recorder record;
};

class RecordingGameStatistics final : public GameStatistics {
public:
    explicit RecordingGameStatistics(const AnalyticsJournal& journal) : record{"gameStatistics", journal} {}

    void Initialize() override { record("initialize"); }

    void SendBusinessEvent(const BusinessEvent& event) override {
        record("business", {{"currency", event.currency},
                            {"amount", event.amount},
                            {"itemType", event.itemType},
                            {"itemId", event.itemId},
                            {"cartType", event.cartType}});
    }

    void SendProgressionEvent(ProgressionStatus status, const std::string& name) override {
        // Anything but Start is written as "Complete", so a new status needs a case of its own
        // here.
        record("progression", {{"status", status == ProgressionStatus::Start ? "Start" : "Complete"}, {"name", name}});
    }

private:
    Recorder record;
};

// Reports may come from any thread and the Recorder takes no lock, so the journal for crashes must
// cope with calls from several threads.
class RecordingCrashReporter final : public CrashReporter {
public:
    explicit RecordingCrashReporter(const AnalyticsJournal& journal) : record{"crashReporter", journal} {}

    void ReportException(const std::string& message, const std::string& stackTrace) override {
        record("exception", {{"message", message}, {"stackTrace", stackTrace}});
    }

private:
    Recorder record;
};

}  // namespace

// Replaces whatever these four services held before. The objects share copies of the journal
// functions, so anything those refer to must live as long as the services do.
void AddRecordingAnalytics(Services& services, const AnalyticsJournal& analytics, const AnalyticsJournal& crashes) {
    services.attribution = std::make_shared<RecordingAttribution>(analytics);
    services.productAnalytics = std::make_shared<RecordingProductAnalytics>(analytics);
    services.gameStatistics = std::make_shared<RecordingGameStatistics>(analytics);
    services.crashReporter = std::make_shared<RecordingCrashReporter>(crashes);
}

}  // namespace platform
