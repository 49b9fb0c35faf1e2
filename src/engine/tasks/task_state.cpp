/*
 * Keeps the shared outcome of tasks and the registry of live coroutines that makes them
 * cancellable. A flow registers under its owner, then waits by leaving a continuation on the
 * awaited state. It is resumed either by that state's `Finish` or by cancellation, and whichever
 * comes first drops the flow's `suspended` handle, which disarms the other. Cancellation works by
 * resuming the coroutine into an exception, so its destructors run normally. There is no locking,
 * so these calls belong on one thread.
 */
#include "engine/tasks/task_state.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/per_run.h"

namespace engine {

namespace {
struct LoginScope : Object {};
struct ProcessScope : Object {};

PerRun<LoginScope> loginScope;
PerRun<ProcessScope> processScope;

std::list<detail::Flow*>& RunningFlows() {
    // Allocated without ever being freed, so flows that end during static destruction can still
    // unregister.
    static auto* flows = new std::list<detail::Flow*>();
    return *flows;
}
}  // namespace

bool IsCancellation(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Cancelled&) {
        return true;
    } catch (...) {
        return false;
    }
}

Owner Owner::Process() { return {*processScope}; }

void CancelLoginFlows() { loginScope->CancelTasks(); }

namespace detail {

TaskState::~TaskState() {
    if (status == TaskStatus::Failed && !isObserved) {
        Log::Exception(failure, origin ? "in a task of " + ClassNameOf(*origin) : "");
    }
}

void TaskState::Finish(std::exception_ptr outcome) {
    if (status != TaskStatus::Running) return;
    failure = std::move(outcome);
    status = !failure ? TaskStatus::Done : IsCancellation(failure) ? TaskStatus::Cancelled : TaskStatus::Failed;
    inputs.clear();
    // The list is moved out first, because a continuation may release the last reference to this
    // state. Guards are tested one by one, as an earlier continuation may have ended a later
    // waiter.
    for (const auto& [guard, next] : std::exchange(continuations, {})) {
        if (!guard.expired()) next();
    }
}

void TaskState::Then(std::weak_ptr<void> guard, std::function<void()> next) {
    if (status != TaskStatus::Running) return next();
    // Waiters that gave up are swept here, so a long-running task does not collect dead entries.
    std::erase_if(continuations, [](const Continuation& waiting) { return waiting.guard.expired(); });
    continuations.push_back({std::move(guard), std::move(next)});
}

void TaskState::RethrowFailure() {
    isObserved = true;
    if (failure) std::rethrow_exception(failure);
}

Flow::Flow(std::shared_ptr<TaskState> taskState, const Object* object, bool isOrphan) : state(std::move(taskState)) {
    auto& holder = object ? const_cast<Object&>(*object) : *loginScope;
    owner = holder;
    // Keeps the owner's memory while the flow exists, even after its destruction as an object. The
    // lock yields null for a holder that no shared_ptr owns.
    keepAlive = holder.weak_from_this().lock();
    // A flow that starts out cancelled still runs up to its first wait, where `Resume` throws.
    isCancelled = isOrphan || !holder.acceptsFlows;
    ++holder.runningFlows;
    state->origin = &typeid(holder);
    registration = RunningFlows().insert(RunningFlows().end(), this);
}

Flow::~Flow() {
    RunningFlows().erase(registration);
    if (owner) --owner->runningFlows;
    for (const auto& other : alsoOwners) {
        if (other) --other->runningFlows;
    }
}

void Flow::Join(const Ref<Object>& object) {
    if (!object || !object->acceptsFlows) {
        isCancelled = true;
        return;
    }
    // A repeated owner is kept once, so `runningFlows` counts this flow once per object.
    if (object == owner || std::ranges::find(alsoOwners, object) != alsoOwners.end()) return;
    alsoOwners.push_back(object);
    ++object->runningFlows;
}

bool Flow::IsOwnedBy(const Object* object) const {
    return owner.Target() == object ||
           std::ranges::any_of(alsoOwners, [object](const Ref<Object>& other) { return other.Target() == object; });
}

void Flow::CancelOwnedBy(const Object* owner) {
    CancelWhere([owner](const Flow& flow) { return flow.IsOwnedBy(owner); });
}

void Flow::CancelAll() {
    // Guards may start new flows while they unwind.
    const auto isLive = [](const Flow* flow) { return !flow->isCancelled; };
    while (std::ranges::any_of(RunningFlows(), isLive)) CancelWhere([](const Flow&) { return true; });
}

void Flow::CancelWhere(const std::function<bool(const Flow&)>& matches) {
    // All are marked before any unwinds, and the newest unwinds first, as a call stack would.
    std::vector<std::weak_ptr<std::coroutine_handle<>>> waiting;
    for (auto* flow : RunningFlows()) {
        if (!matches(*flow)) continue;
        flow->isCancelled = true;
        // For a flow that is not suspended this pointer is empty; it is skipped below and throws
        // at its next wait.
        waiting.push_back(flow->suspended);
    }
    for (auto ticket = waiting.rbegin(); ticket != waiting.rend(); ++ticket) {
        // Unwinding a newer flow may already have resumed or destroyed this one.
        if (ticket->expired()) continue;
        const auto handle = *ticket->lock();
        handle.resume();
    }
}

void Flow::Suspend(std::coroutine_handle<> handle, TaskState& until) {
    // Serves as the guard of the continuation too: once reset, the awaited task can no longer
    // resume this handle.
    suspended = std::make_shared<std::coroutine_handle<>>(handle);
    until.Then(suspended, [handle] { handle.resume(); });
}

void Flow::Resume() {
    suspended.reset();
    if (isCancelled) throw Cancelled();
}

void Flow::End(std::coroutine_handle<> handle) noexcept {
    // Destroying the frame destroys this Flow as well, so what is needed afterwards moves to
    // locals first. Waiters resume only after the coroutine's own variables are gone.
    const auto finished = std::move(state);
    auto outcome = std::move(failure);
    handle.destroy();
    finished->Finish(std::move(outcome));
}

}  // namespace detail
}  // namespace engine
