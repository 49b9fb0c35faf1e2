/*
 * Runs queued tasks one at a time, kind by kind, in the order that the hooks supply. StartTasks
 * adds its tasks to the current queue; if a run is under way it leaves them to that run, otherwise
 * it makes a RunKind pass for each kind. OnRelogin marks the queue abandoned and detaches it, so
 * that the next use creates a new one, while the old run starts nothing more after its current
 * task.
 */
#include "core/order/ordered_execution.h"

#include <list>

#include "core/hooks.h"
#include "core/logging/logger.h"
#include "core/order/run_types_order.h"

namespace Scripts {

REGISTER_CLASS(RunTypesOrder);

// A task that is not an Object has no lifetime to ask about and counts as not destroyed.
bool OrderedTask::IsDestroyed() const {
    const auto* object = dynamic_cast<const Object*>(task.get());
    return object && !object->IsAlive();
}

namespace OrderedExecution {
namespace {

/// The queue of one login.
struct Queue {
    // A list, because tasks may be appended while RunKind is suspended and its iterator must stay
    // valid.
    std::list<OrderedTask> tasksList;
    bool isRunning = false;
    bool isAbandoned = false;
};

std::shared_ptr<Queue>& CurrentQueue() {
    static PerRun<std::shared_ptr<Queue>> queue;
    if (!*queue) *queue = std::make_shared<Queue>();
    return *queue;
}

Task<> RunToItsEnd(OrderedTask task) {
    Task<> running;
    RunLogged([&] { running = task->TaskToRun(); });
    co_await WhenFinished(running);
    RunLogged([&] { running.Result(); });
    // A relogin cancels the tutorials just before it resets the queue, and nothing may start in between.
    if (running.IsCancelled()) co_await NextFrame();
}

// Shares ownership of the queue, which keeps it alive after a relogin. Tasks of one kind run in
// the order they were added: with B1, A1, B2 queued, the pass for A runs A1 and the pass for B
// runs B1, then B2.
Task<> RunKind(std::shared_ptr<Queue> queue, TypeOrder kind) {
    auto& tasks = queue->tasksList;
    for (auto task = tasks.begin(); task != tasks.end() && !queue->isAbandoned;) {
        if ((*task)->Order() != kind) {
            ++task;
            continue;
        }
        Logger::Log(fmt::format("Running task order = {}", EnumName(kind)));
        if (!task->IsDestroyed()) co_await RunToItsEnd(*task);
        task = tasks.erase(task);
    }
}

}  // namespace

void AddToOrder(const std::vector<OrderedTask>& tasks) {
    for (const auto& task : tasks) {
        const auto& added = *task;
        Logger::Log(fmt::format("Run task. AddToOrder Order = {}, type = {}", EnumName(added.Order()),
                                ClassNameOf(typeid(added))));
        CurrentQueue()->tasksList.push_back(task);
    }
}

Task<> StartTasks(std::vector<OrderedTask> tasks) {
    AddToOrder(tasks);
    // Kept across the awaits, so that a relogin does not move this run onto the new queue.
    const auto queue = CurrentQueue();
    if (queue->isRunning) {
        Logger::Log("StartTasks(). isRunning = true");
        co_return;
    }
    const auto running = Hold(queue->isRunning);
    const auto runOrder = CoreHooks::Get().GetRunOrder();
    if (!runOrder) throw std::logic_error("There is no run order to start the tasks in");
    for (const auto& task : queue->tasksList) {
        Logger::Log(
            fmt::format("Run task order = {}, tasksList.Count = {}", EnumName(task->Order()), queue->tasksList.size()));
    }
    for (const auto kind : runOrder->Items()) co_await RunKind(queue, kind);
}

bool IsRunning() { return CurrentQueue()->isRunning; }

void OnRelogin() { std::exchange(CurrentQueue(), nullptr)->isAbandoned = true; }

}  // namespace OrderedExecution
}  // namespace Scripts
