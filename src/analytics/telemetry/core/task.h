#pragma once

#include "analytics/telemetry/core/task_manager.h"

namespace Quillfen::Core {

/// A routine on the task runner. Letting go of the Task leaves the routine running.
class Task {
public:
    explicit Task(Routine routine, bool autoStart = true, bool persistent = false)
        : state(TaskManager::CreateTask(std::move(routine), persistent)) {
        if (autoStart) Start();
    }

    engine::Event<bool /*manual*/>& Finished() { return state->Finished; }

    void Start() { handle = state->Start(); }
    void Stop() { state->Stop(); }
    void Pause() { state->Pause(); }
    void Unpause() { state->Unpause(); }

    bool Running() const { return state->Running(); }
    bool Paused() const { return state->Paused(); }

    /// For another routine to wait on.
    const engine::Task<>& Handle() const { return handle; }

private:
    std::shared_ptr<TaskManager::TaskState> state;
    engine::Task<> handle;
};

/// Starts a routine that nobody will pause or stop, and returns its handle.
inline engine::Task<> StartRoutine(Routine routine) { return Task(std::move(routine)).Handle(); }

}  // namespace Quillfen::Core
