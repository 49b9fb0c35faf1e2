#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analytics/telemetry/core/routine.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace Quillfen::Core {

/// Routines run on a group, and end with it.
class TaskGroup : public engine::Component {
public:
    std::string ID;

    void Adopt(engine::Ref<engine::Object> task);
    /// The tasks are not told: they raise nothing and go on reading as running.
    void StopAllRoutines();

protected:
    void OnDestroy() override { StopAllRoutines(); }

private:
    std::vector<engine::Ref<engine::Object>> tasks;
};

/// Makes the groups that the library's routines run on, and keeps them across scene loads.
class TaskManager final : public TaskGroup {
public:
    class TaskState final : public engine::Object {
    public:
        TaskState(Routine routine, engine::Ref<TaskGroup> owner);

        /// Raised when the routine runs to its end; not when it is stopped or fails.
        engine::Event<bool /*manual*/> Finished;

        /// Runs the first step at once. The returned handle is done when the routine has ended in any way.
        engine::Task<> Start();
        void Stop();
        void Pause() { isPaused = true; }
        void Unpause() { isPaused = false; }

        bool Running() const { return isRunning; }
        bool Paused() const { return isPaused; }

    private:
        engine::Task<> CallWrapper(engine::Completion<> ended);

        Routine routine;
        engine::Ref<TaskGroup> owner;
        bool isRunning = false;
        bool isPaused = false;
        bool isStopped = false;
    };

    static std::shared_ptr<TaskState> CreateTask(Routine routine, bool persistent);
    static std::shared_ptr<TaskState> CreateTask(Routine routine, const std::string& groupID, bool persistent);
    static void CreateDefault();

    /// These two leave persistent groups alone.
    static void StopAllTasksInGroup(const std::string& groupID);
    static void Reset();
};

}  // namespace Quillfen::Core
