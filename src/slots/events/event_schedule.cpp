/*
 * Plays the listed runs of one event in order of their starts. RunSchedule makes a fresh behaviour
 * and offers it the head of the list; when that behaviour ends, RunNextEvent drops the record just
 * played and calls RunSchedule again, until the list is empty and the schedule disposes of itself.
 */
#include "slots/events/event_schedule.h"

#include "core/logging/logger.h"
#include "slots/events/game_event_behaviour.h"
#include "slots/events/game_event_settings.h"

namespace Scripts {

void EventSchedule::AddEvent(std::shared_ptr<GameEvent> event) {
    schedule.push_back(std::move(event));
    Sort();
}

void EventSchedule::Sort() { std::ranges::sort(schedule, {}, &GameEvent::startDateTs); }

void EventSchedule::RunSchedule() {
    behaviour = (*GameEventSettings::Instance)->CreateRun(behSource);
    behaviour->OnBehaviourEnd.Add(this, &EventSchedule::RunNextEvent);
    OfferHead();
    if (schedule.empty()) return;
    Logger::Log(fmt::format("EVENT: init event {}, in next queue: {}", current->name, schedule.size() - 1));
    IsRun = true;
}

void EventSchedule::OfferHead() {
    while (!schedule.empty() && !behaviour->GetRunCondition(schedule.front())) {
        Logger::LogError("EVENT: Wrong condition to launch event!");
        schedule.erase(schedule.begin());
    }
    if (schedule.empty()) return Dispose();
    current = schedule.front();
    behaviour->InitializeAndWait(current);
}

void EventSchedule::RunNextEvent() {
    // With nothing left to play, RunSchedule leads to Dispose, which erases the manager's entry
    // for this schedule; this reference keeps the object alive until the call returns.
    const auto keepAlive = shared_from_this();
    Logger::Log("EVENT: try to run next event");
    std::erase_if(schedule, [this](const auto& event) { return IsCurrent(*event); });
    RunSchedule();
}

// A recurring event may keep its id from one run to the next.
bool EventSchedule::IsCurrent(const GameEvent& event) const {
    return event.id == current->id && event.startDateTs == current->startDateTs;
}

std::shared_ptr<GameEvent> EventSchedule::FindCurrent() const {
    const auto found = std::ranges::find_if(schedule, [this](const auto& event) { return IsCurrent(*event); });
    return found == schedule.end() ? nullptr : *found;
}

void EventSchedule::EndUnlistedRun() {
    if (behaviour && behaviour->IsWasLaunched && !FindCurrent()) behaviour->KillBehaviour();
}

void EventSchedule::RefreshCurrent() {
    if (!behaviour) return RunSchedule();
    // A refresh may have put another record at the head, so a run that still waits is offered the
    // head again.
    if (!behaviour->IsWasLaunched) return OfferHead();
    const auto fresh = FindCurrent();
    // The flag also covers a window that is only announced, so a changed record is taken once that
    // window is over.
    if (fresh && !behaviour->IsRewardManiaEnabled) behaviour->RefreshRewardMania(fresh);
}

void EventSchedule::Dispose() {
    if (behaviour) {
        // Unsubscribed first, or the end of a launched run would come back through RunNextEvent.
        behaviour->OnBehaviourEnd.RemoveAll(this);
        behaviour->KillBehaviour();
    }
    (*GameEventSettings::Instance)->currentEvents.erase(Id);
}

}  // namespace Scripts
