/*
 * Sends spins and reads the game events that the server lists. EventEntry finds the kind and the
 * info of an entry, and kGameEventsTypes maps the kind to an EventClass, which creates the record
 * and fills it. Both readers merge the whole entry first and its info second. GetGameEvents skips
 * kinds that it does not know, while RefreshGameEventInfo treats one as an error.
 */
#include "backend/hooks.h"
#include "backend/operations/request.h"
#include "backend/records/events.h"
#include "backend/records/spin.h"
#include "core/async/awaiters.h"
#include "core/logging/logger.h"
#include "core/state/inventory.h"

namespace Scripts {
namespace {

constexpr float kPauseAfterEventRefresh = 0.3F;

/// How the entries of one record class are read.
struct EventClass {
    // Lets GetGameEvents filter by record class before any record is built.
    std::type_index type;
    std::shared_ptr<GameEvent> (*create)();
    void (*merge)(const JsonValue&, GameEvent&);

    template <class Record>
    static EventClass Of() {
        // The cast in merge is unchecked, so merge must be given an event that the same EventClass
        // created.
        return {typeid(Record), []() -> std::shared_ptr<GameEvent> { return std::make_shared<Record>(); },
                [](const JsonValue& json, GameEvent& event) { MergeJson(json, static_cast<Record&>(event)); }};
    }

    std::shared_ptr<GameEvent> Read(const JsonValue& json) const {
        auto event = create();
        merge(json, *event);
        return event;
    }
};

// Two kinds share TokenGameEvent, so a filter on that type returns the events of both.
const std::map<std::string, EventClass> kGameEventsTypes = {{"simple_tokens", EventClass::Of<TokenGameEvent>()},
                                                            {"tokens_with_rm", EventClass::Of<TokenGameEvent>()},
                                                            {"tap", EventClass::Of<TapGameEvent>()}};

// Matches part of a name, case included, and takes the first hit in member order. For the word
// "type", a member "event_type" matches and "eventType" does not.
JsonValue FirstMemberContaining(const JsonValue& entry, const std::string& word) {
    for (const auto& [name, value] : entry.Members()) {
        if (name.find(word) != std::string::npos) return value;
    }
    // No value is returned past this point, so Fail has to throw.
    entry.Fail("an event needs a member \"" + word + "\"");
}

/// An event as the server lists it: the members of `info` override those beside it.
struct EventEntry {
    explicit EventEntry(const JsonValue& entry)
        : kind(FirstMemberContaining(entry, "type").ToString()), info(FirstMemberContaining(entry, "info")) {}

    /// Null for a kind that the game does not know.
    const EventClass* Class() const {
        const auto found = kGameEventsTypes.find(kind);
        return found != kGameEventsTypes.end() ? &found->second : nullptr;
    }

    std::string kind;
    JsonValue info;
};

}  // namespace

Task<SpinPayload> RequestManager::Spin() {
    const int betIndex = Inventory::Instance().betMultiplier;
    return Ask<SpinPayload>("DoSpin", kMutation, {{"betMultiplierIndex", betIndex}});
}

Task<std::vector<std::shared_ptr<GameEvent>>> RequestManager::GetGameEvents() { return GetGameEvents(std::nullopt); }

Task<std::vector<std::shared_ptr<GameEvent>>> RequestManager::GetGameEvents(std::optional<std::type_index> gameEvent) {
    std::vector<std::shared_ptr<GameEvent>> events;
    const auto reply = co_await RequestTree("GetGameEventsInfo", kQuery, {});
    // No reply gives an empty list, which is logged only when all events were asked for.
    if (!reply) {
        if (!gameEvent) Logger::Log("GetGameEvents(). No events");
        co_return events;
    }
    for (const auto& item : reply->Items()) {
        const EventEntry entry(item);
        const auto* eventClass = entry.Class();
        // An entry of an unknown kind is passed over without an error, so it does not cost the
        // caller the rest of the list.
        if (!eventClass || (gameEvent && eventClass->type != gameEvent)) continue;
        events.push_back(eventClass->Read(item));
        // This merge must come second, or the members beside info would win over those in it.
        eventClass->merge(entry.info, *events.back());
    }
    co_return events;
}

Task<std::shared_ptr<GameEvent>> RequestManager::RefreshGameEventInfo(RefreshEventParameters parameters,
                                                                      bool errorExpected) {
    // With a count of 3 the variables hold the id and args with count 3; without a count, args is
    // left out altogether.
    const auto variables = parameters.count
                               ? Variables{{"id", parameters.id}, {"args", Variables{{"count", *parameters.count}}}}
                               : Variables{{"id", parameters.id}};
    const auto reply = co_await RequestTree("RefreshGameEventInfo", kMutation, variables, {}, errorExpected);
    // An empty reply also clears the events held elsewhere, through the hook, and the caller gets
    // null without the pause below.
    if (!reply) {
        BackendHooks::Get().ClearGameEvents();
        co_return nullptr;
    }
    std::shared_ptr<GameEvent> event;
    try {
        const EventEntry entry(*reply);
        const auto* eventClass = entry.Class();
        // Raised inside the try, so an unknown kind is logged and handled like a malformed entry.
        if (!eventClass) reply->Fail("unknown kind of event \"" + entry.kind + "\"");
        event = eventClass->Read(*reply);
        eventClass->merge(entry.info, *event);
    } catch (const JsonError& error) {
        Logger::LogError(fmt::format("RefreshGameEventInfo(). Error: {}", error.what()));
        // Only a caller that expects errors gets the exception. For others the coroutine goes on
        // and returns what it has: null when the record could not be read, or the record as it
        // stood when merging its info failed.
        if (errorExpected) throw;
    }
    co_await Awaiters::DelaySeconds(kPauseAfterEventRefresh);
    co_return event;
}

}  // namespace Scripts
