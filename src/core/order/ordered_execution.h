#pragma once

#include "core/order/task_to_run.h"

namespace Scripts {

/// A task in the queue: a popup in the scene, or an object that the queue keeps alive.
class OrderedTask {
public:
    template <std::derived_from<ITaskToRun> T>
    OrderedTask(std::shared_ptr<T> task) : task(std::move(task)) {}

    template <std::derived_from<ITaskToRun> T>
    OrderedTask(const Ref<T>& object) : task(object->shared_from_this(), object.Get()) {}

    ITaskToRun& operator*() const { return *task; }
    ITaskToRun* operator->() const { return task.get(); }
    bool IsDestroyed() const;

private:
    std::shared_ptr<ITaskToRun> task;
};

/// Shows queued popups and tutorials one at a time: kind by kind in the designers' order, and within a kind in the
/// order they were added.
namespace OrderedExecution {

/// Starts nothing. A task whose kind has had its turn in the current run waits for the next StartTasks.
void AddToOrder(const std::vector<OrderedTask>& tasks);

/// Adds the tasks and runs the queue, unless it is running already. A task that fails is logged and dropped.
Task<> StartTasks(std::vector<OrderedTask> tasks = {});

bool IsRunning();

/// Empties the queue. A run in progress ends with its current task.
void OnRelogin();

}  // namespace OrderedExecution
}  // namespace Scripts
