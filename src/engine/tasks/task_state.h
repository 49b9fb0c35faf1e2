#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

enum class TaskStatus { Running, Done, Failed, Cancelled };

/// Thrown out of a wait when the flow, or what it waits for, is cancelled. It is never logged.
/// It is not a std::exception, so that handlers for failures let it through.
struct Cancelled {};

bool IsCancellation(const std::exception_ptr& failure);

/// As the first parameter of a coroutine that is no member, names the object that the flow belongs to.
struct Owner {
    Ref<Object> object;

    /// For the few flows that must outlive a login, such as logging in again.
    static Owner Process();
};

/// `co_await BelongTo(toolbar, overlay)` makes the running flow belong to these objects as well: it ends quietly, as
/// if its own object had gone, once any of them is destroyed or cancels its tasks, and at once if one is missing
/// already. For a flow that works on a widget or a scene object whose life is not its own object's. Only this flow is
/// bound, not the coroutines that it starts or awaits.
struct BelongTo {
    template <class... Objects>
    explicit BelongTo(const Objects&... owners) : objects{Ref<Object>(owners)...} {}

    std::vector<Ref<Object>> objects;
};

namespace detail {

/// What the copies of one Task share.
class TaskState {
public:
    virtual ~TaskState();

    /// Only the first outcome counts. A null failure means success.
    void Finish(std::exception_ptr outcome = nullptr);

    /// Calls `next` when the task finishes, unless `guard` has expired by then.
    void Then(std::weak_ptr<void> guard, std::function<void()> next);

    void RethrowFailure();

    TaskStatus status = TaskStatus::Running;
    std::exception_ptr failure;
    bool isObserved = false;
    /// The class whose coroutine this is, for the log.
    const std::type_info* origin = nullptr;
    /// Tasks that this one is made of; they are wanted for as long as it is.
    std::vector<std::shared_ptr<TaskState>> inputs;

private:
    struct Continuation {
        std::weak_ptr<void> guard;
        std::function<void()> next;
    };
    std::vector<Continuation> continuations;
};

template <class T>
struct TaskResult : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

/// A running coroutine, registered under its owner so that it can be cancelled.
class Flow {
public:
    /// Without an owner the flow belongs to the current login.
    Flow(std::shared_ptr<TaskState> state, const Object* owner, bool isOrphan);
    Flow(const Flow&) = delete;
    ~Flow();

    static void CancelOwnedBy(const Object* owner);
    static void CancelAll();

    /// Makes the flow belong to one more object, or cancels it when that one is gone or takes no flows.
    void Join(const Ref<Object>& object);

    void Suspend(std::coroutine_handle<> handle, TaskState& until);

    /// Ends a wait, by throwing if the flow has been cancelled.
    void Resume();
    bool IsCancelled() const { return isCancelled; }

    /// Frees the coroutine's frame, then resumes whoever waits for it.
    void End(std::coroutine_handle<> handle) noexcept;

protected:
    std::shared_ptr<TaskState> state;
    std::exception_ptr failure;

private:
    static void CancelWhere(const std::function<bool(const Flow&)>& matches);

    bool IsOwnedBy(const Object* object) const;

    Ref<Object> owner;
    /// Whose end ends the flow too; their memory is not kept.
    std::vector<Ref<Object>> alsoOwners;
    std::shared_ptr<Object> keepAlive;
    std::shared_ptr<std::coroutine_handle<>> suspended;
    std::list<Flow*>::iterator registration;
    bool isCancelled;
};

}  // namespace detail

/// Cancels every flow that has no owner; those belong to the current login.
void CancelLoginFlows();

}  // namespace engine
