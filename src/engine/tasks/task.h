#pragma once

#include "engine/tasks/task_state.h"

namespace engine {

template <class T>
class Task;

namespace detail {
template <class T>
class Promise;
}

/// The outcome of something that takes time. A coroutine that returns one starts at once and runs to its first wait.
///
/// A member coroutine of an Object belongs to that object and is cancelled with it; one whose first parameter is an
/// Owner belongs to that; any other belongs to the current login. `co_await BelongTo(...)` adds owners. Copies share
/// one outcome, and flows that await it resume in the order they began waiting. Dropping a Task lets the coroutine run
/// on; a failure nobody saw is logged.
template <class T = void>
class Task {
public:
    using promise_type = detail::Promise<T>;

    /// Already done, with a default result.
    Task() = default;

    explicit Task(std::shared_ptr<detail::TaskState> state) : state(std::move(state)) {}

    /// Any task can be waited for without its result.
    template <class U>
        requires std::is_void_v<T>
    Task(const Task<U>& other) : state(other.State()) {}

    TaskStatus Status() const { return state ? state->status : TaskStatus::Done; }
    bool IsRunning() const { return Status() == TaskStatus::Running; }
    /// Ended in any way.
    bool IsFinished() const { return !IsRunning(); }
    bool IsDone() const { return Status() == TaskStatus::Done; }
    bool IsFailed() const { return Status() == TaskStatus::Failed; }
    bool IsCancelled() const { return Status() == TaskStatus::Cancelled; }

    /// A finished task's result; throws what the task threw.
    T Result() const {
        if (IsRunning()) throw std::logic_error("The task is still running");
        if (state) state->RethrowFailure();
        if constexpr (!std::is_void_v<T>) {
            if constexpr (std::is_default_constructible_v<T>) {
                if (!state) return T();
            }
            return *static_cast<detail::TaskResult<T>&>(*state).value;
        }
    }

    const std::shared_ptr<detail::TaskState>& State() const { return state; }

private:
    std::shared_ptr<detail::TaskState> state;
};

/// Finishes a task from outside, for waits that end in a callback. Copies share the task; the first outcome counts.
template <class T = void>
class Completion {
public:
    Task<T> AsTask() const { return Task<T>(state); }
    bool IsFinished() const { return state->status != TaskStatus::Running; }

    /// The waiting flows resume inside this call.
    template <class... Value>
    void Complete(Value&&... value) const {
        if (IsFinished()) return;
        state->value.emplace(std::forward<Value>(value)...);
        Fail(nullptr);
    }

    void Fail(std::exception_ptr failure) const {
        // A resumed flow may drop this very Completion.
        const auto finished = state;
        finished->Finish(std::move(failure));
    }

    void Cancel() const { Fail(std::make_exception_ptr(Cancelled())); }

private:
    std::shared_ptr<detail::TaskResult<T>> state = std::make_shared<detail::TaskResult<T>>();
};

/// A task that is already done.
template <class T>
Task<T> FromResult(T value) {
    const Completion<T> completion;
    completion.Complete(std::move(value));
    return completion.AsTask();
}

namespace detail {

template <class T>
struct TaskAwaiter {
    Flow& flow;
    Task<T> task;

    bool await_ready() const { return task.IsFinished() || flow.IsCancelled(); }
    void await_suspend(std::coroutine_handle<> handle) const { flow.Suspend(handle, *task.State()); }
    T await_resume() const {
        flow.Resume();
        return task.Result();
    }
};

/// Goes on at once, unless the flow has been cancelled meanwhile.
struct JoinAwaiter {
    Flow& flow;

    bool await_ready() const { return true; }
    void await_suspend(std::coroutine_handle<>) const {}
    void await_resume() const { flow.Resume(); }
};

struct FinalAwaiter : std::suspend_always {
    Flow* flow;
    void await_suspend(std::coroutine_handle<> handle) const noexcept { flow->End(handle); }
};

template <class T>
class PromiseBase : public Flow {
public:
    PromiseBase() : Flow(std::make_shared<TaskResult<T>>(), nullptr, false) {}

    template <class First, class... Rest>
    explicit PromiseBase(const First& first, const Rest&...)
        : Flow(std::make_shared<TaskResult<T>>(), OwnerIn(first), IsOrphan(first)) {}

    Task<T> get_return_object() { return Task<T>(state); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {{}, this}; }
    void unhandled_exception() { failure = std::current_exception(); }

    template <class U>
    TaskAwaiter<U> await_transform(Task<U> task) {
        return {*this, std::move(task)};
    }

    JoinAwaiter await_transform(const BelongTo& owners) {
        for (const auto& object : owners.objects) Join(object);
        return {*this};
    }

    /// Completions, tweens and whatever else has an AsTask().
    template <class Waitable>
    auto await_transform(const Waitable& waitable) -> decltype(await_transform(waitable.AsTask())) {
        return await_transform(waitable.AsTask());
    }

private:
    template <class First>
    static const Object* OwnerIn([[maybe_unused]] const First& first) {
        if constexpr (std::is_base_of_v<Object, First>) {
            return &first;
        } else if constexpr (std::is_same_v<Owner, First>) {
            return first.object.Target();
        } else {
            return nullptr;
        }
    }

    template <class First>
    static bool IsOrphan(const First& first) {
        return std::is_same_v<Owner, First> && !OwnerIn(first);
    }
};

template <class T>
class Promise : public PromiseBase<T> {
public:
    using PromiseBase<T>::PromiseBase;
    void return_value(T value) { static_cast<TaskResult<T>&>(*this->state).value.emplace(std::move(value)); }
};

template <>
class Promise<void> : public PromiseBase<void> {
public:
    using PromiseBase::PromiseBase;
    void return_void() {}
};

}  // namespace detail
}  // namespace engine
