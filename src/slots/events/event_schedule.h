#pragma once

#include "core/prelude.h"

namespace Scripts {

class GameEventBehaviour;
struct GameEvent;

/// The runs of one event, which take the stage strictly one after another, each through a fresh copy of the event's
/// behaviour.
class EventSchedule : public Object {
public:
    EventSchedule(std::string id, std::shared_ptr<GameEventBehaviour> source)
        : Id(std::move(id)), behSource(std::move(source)) {}

    const std::string Id;
    /// Of the run that is on or waiting; null before RunSchedule.
    std::shared_ptr<GameEventBehaviour> behaviour;
    bool IsRun = false;

    void AddEvent(std::shared_ptr<GameEvent> event);
    void ClearSchedule() { schedule.clear(); }

    /// Takes up the first run that can be played, or disposes of the schedule when there is none.
    void RunSchedule();
    /// Ends a launched run that is not in the list, after which the next one is taken up.
    void EndUnlistedRun();
    /// Hands the present run its fresh record, which launches it once its start has passed.
    void RefreshCurrent();
    /// Ends the present run and leaves the manager.
    void Dispose();

private:
    void Sort();
    void OfferHead();
    void RunNextEvent();
    bool IsCurrent(const GameEvent& event) const;
    std::shared_ptr<GameEvent> FindCurrent() const;

    std::shared_ptr<GameEventBehaviour> behSource;
    /// By their starts.
    std::vector<std::shared_ptr<GameEvent>> schedule;
    /// The record that `behaviour` was last offered.
    std::shared_ptr<GameEvent> current;
};

}  // namespace Scripts
