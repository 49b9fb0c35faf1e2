/*
 * Keeps the event schedules in step with the server's list. A loop asks for a refresh every minute
 * once the game has loaded, and a wait that runs out or a reward mania that closes asks for one
 * too; GetAndSetupEvents lets them run one at a time. A refresh fetches the list and the behaviour
 * table, preloads the behaviours, refills the schedules, ends what is no longer listed, starts new
 * schedules and refreshes those that remain. Cloned runs are remembered so that OnDestroy can stop
 * them.
 */
#include "slots/events/game_event_settings.h"

#include "backend/hooks.h"
#include "backend/request_manager.h"
#include "core/logging/logger.h"
#include "core/state/game_state.h"
#include "core/state/inventory.h"
#include "core/tables/asset_tables.h"
#include "engine/tasks/combine.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "slots/events/event_popup.h"
#include "slots/events/event_schedule.h"
#include "slots/events/game_event_behaviour.h"

namespace Scripts {
namespace {

constexpr float kEventRefreshSeconds = 60;

std::vector<std::shared_ptr<GameEvent>> UnexpiredEvents() {
    auto events = *GameEventSettings::Events;
    // Only the copy is thinned: Events keeps expired records, which EndUnlistedRuns still looks
    // up. An event that ends in the present second stays, as the comparison is strict.
    std::erase_if(events, [now = Inventory::GetCurrentTime()](const auto& event) { return event->endDateTs < now; });
    return events;
}

}  // namespace

REGISTER_CLASS(GameEventSettings);

void GameEventSettings::Awake() {
    if (*Instance) return Destroy(node);
    *Instance = this;
    KeepAcrossScenes(node);
    BackendHooks::Get().ClearGameEvents.Set(this, [] { Events->clear(); });
    RefreshRoutine();
}

void GameEventSettings::OnDestroy() {
    // A duplicate that Awake turned away comes through here too, and must not clear away the live
    // manager's state.
    if (Instance->Get() != this) return;
    *Instance = nullptr;
    for (const auto& run : runs) {
        if (run) run->Abandon();
    }
    currentEvents.clear();
}

Task<> GameEventSettings::RefreshRoutine() {
    while (true) {
        co_await DelayRealtime(kEventRefreshSeconds);
        if (!*GameState::IsGameLoaded) continue;
        Log::Info("EVENT: refresh by timer");
        GetAndSetupEvents();
    }
}

Task<> GameEventSettings::GetAndSetupEvents() {
    isRefreshWanted = true;
    if (!refresh.IsRunning()) refresh = RefreshWhileWanted();
    return refresh;
}

Task<> GameEventSettings::RefreshWhileWanted() {
    // The flag is lowered before the pass, so a call that arrives while the pass waits raises it
    // again and gets another one; lowered afterwards, that call would be lost.
    while (std::exchange(isRefreshWanted, false)) {
        co_await GetEvents();
        co_await SetupEvents();
    }
}

Task<> GameEventSettings::GetEvents() {
    Logger::Log("EVENT: Start GetEvents()");
    const auto table =
        AssetManager::Instance().LoadAssetTask<TableAddressables_SO>(eventsTableReference, "EventsTable");
    const auto list = RequestManager::Instance().GetGameEvents();
    // Both tasks are started before this wait, so they overlap, and the old list and table stay in
    // place until both have finished.
    co_await WhenAll({table, list});
    *Events = list.Result();
    eventsTable = table.Result();
}

Task<> GameEventSettings::SetupEvents() {
    co_await LoadBehaviours();
    // Nothing waits from here on, so no timer and no other setup meets a half-filled schedule.
    const auto created = FillSchedules();
    // The lists are refilled by now, which matters because a run that is ended here makes its
    // schedule take up the next record at once.
    EndUnlistedRuns();
    for (const auto& schedule : created) schedule->RunSchedule();
    // The map is read afresh, since schedules may have left it above. New ones are included, so a
    // run launched a line earlier can check its reward mania here.
    for (const auto& schedule : Schedules()) schedule->RefreshCurrent();
    Logger::Log("End InitializeTask event");
}

Task<> GameEventSettings::LoadBehaviours() {
    Logger::Log("EVENT: Begin load behaviours");
    // The loop walks a copy, so Events may be cleared or replaced while an asset loads.
    for (const auto& event : UnexpiredEvents()) {
        if (auto* row = eventsTable->GetItem(event->GetIdentifier())) co_await row->PreloadAsset();
    }
}

std::vector<std::shared_ptr<EventSchedule>> GameEventSettings::FillSchedules() {
    // Only the lists are emptied; the schedules keep their behaviours, so present runs go on.
    for (const auto& schedule : Schedules()) schedule->ClearSchedule();
    std::vector<std::shared_ptr<EventSchedule>> created;
    for (const auto& event : UnexpiredEvents()) {
        const auto id = event->GetIdentifier();
        const auto* row = eventsTable->GetItem(id);
        if (!row) {
            Log::Error("EVENT: Event with ID:" + id + " not in a table!");
            continue;
        }
        // An event that was fetched while the behaviours loaded waits for the next setup.
        const auto source = std::dynamic_pointer_cast<GameEventBehaviour>(row->GetValue());
        if (!source) continue;
        auto& schedule = currentEvents[id];
        // Of two events with one identifier, the first creates the schedule and the second finds
        // it, so they become successive runs.
        if (!schedule) schedule = created.emplace_back(std::make_shared<EventSchedule>(id, source));
        schedule->AddEvent(event);
    }
    return created;
}

// Before any run starts, since one that ends takes the token off the reels and the listener off the spin.
void GameEventSettings::EndUnlistedRuns() {
    for (const auto& schedule : Schedules()) {
        // An event whose only record has expired is still found here. Its launched run is ended by
        // EndUnlistedRun instead, and the schedule then finds its list empty and disposes of
        // itself.
        if (std::ranges::find(*Events, schedule->Id, &GameEvent::GetIdentifier) == Events->end()) {
            schedule->Dispose();
        } else {
            schedule->EndUnlistedRun();
        }
    }
}

std::vector<std::shared_ptr<EventSchedule>> GameEventSettings::Schedules() const {
    std::vector<std::shared_ptr<EventSchedule>> schedules;
    for (const auto& [id, schedule] : currentEvents) schedules.push_back(schedule);
    return schedules;
}

std::shared_ptr<GameEventBehaviour> GameEventSettings::CreateRun(const std::shared_ptr<GameEventBehaviour>& source) {
    // Drops the entries of runs that are gone, so the list does not grow with each new run.
    std::erase_if(runs, [](const auto& run) { return !run; });
    auto run = Clone(source);
    runs.emplace_back(run);
    return run;
}

std::vector<OrderedTask> GameEventSettings::GetEventTutorialPopups() const {
    std::vector<OrderedTask> popups;
    for (const auto& schedule : Schedules()) {
        const auto run = schedule->behaviour;
        if (!run || !run->tutorialPopup || run->isFirstTutorialPopupKey.empty()) continue;
        // The default of 1 makes a preference that was never written count as a tutorial not yet
        // seen.
        const int isFirst = platform::Current().preferences->GetInt(run->isFirstTutorialPopupKey, 1);
        Logger::Log("GetEventTutorialPopups(). gameBeh.isFirstTutorialPopupKey = " + run->isFirstTutorialPopupKey);
        Logger::Log(fmt::format("GetEventTutorialPopups(). gameBeh.isFirstTutorialPopupKey.Value = {}", isFirst));
        if (isFirst == 1) popups.emplace_back(run->CreatePopup(run->tutorialPopup));
    }
    return popups;
}

}  // namespace Scripts
