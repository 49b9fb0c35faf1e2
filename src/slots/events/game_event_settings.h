#pragma once

#include "core/order/ordered_execution.h"
#include "core/prelude.h"
#include "engine/assets/asset_reference.h"

namespace Scripts {

class EventSchedule;
class GameEventBehaviour;
class TableAddressables_SO;
struct GameEvent;

/// Keeps the timed events in step with the server. Events of different identifiers run side by side, each on a schedule
/// of its own.
class GameEventSettings : public Component {
public:
    /// Behaviours by GameEvent::GetIdentifier.
    AssetReference eventsTableReference;
    FIELDS(eventsTableReference)

    /// Empty until the game scene has loaded.
    static inline PerRun<Ref<GameEventSettings>> Instance;
    /// As last fetched, with the runs that are over or yet to come.
    static inline PerRun<std::vector<std::shared_ptr<GameEvent>>> Events;
    std::map<std::string, std::shared_ptr<EventSchedule>> currentEvents;

    /// Only fetches.
    Task<> GetEvents();
    /// Starts, refreshes and ends runs to match `Events`.
    Task<> SetupEvents();
    /// Both. Calls during a refresh share one more after it, and finish with that.
    Task<> GetAndSetupEvents();
    /// Those of running events that the player has yet to see, created but not shown.
    std::vector<OrderedTask> GetEventTutorialPopups() const;

    /// A copy of a behaviour, which falls silent when the manager is destroyed.
    std::shared_ptr<GameEventBehaviour> CreateRun(const std::shared_ptr<GameEventBehaviour>& source);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Task<> RefreshRoutine();
    Task<> RefreshWhileWanted();
    Task<> LoadBehaviours();
    /// Yields the schedules that it had to create.
    std::vector<std::shared_ptr<EventSchedule>> FillSchedules();
    void EndUnlistedRuns();
    /// A copy, since a schedule may leave at any call.
    std::vector<std::shared_ptr<EventSchedule>> Schedules() const;

    std::shared_ptr<TableAddressables_SO> eventsTable;
    Task<> refresh;
    bool isRefreshWanted = false;
    /// A run that has ended may still be showing its last rewards.
    std::vector<Ref<GameEventBehaviour>> runs;
};

}  // namespace Scripts
