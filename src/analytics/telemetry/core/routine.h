#pragma once

#include <coroutine>
#include <optional>
#include <utility>

#include "engine/tasks/task.h"

namespace Quillfen::Core {

/// A procedure that runs in steps, each ending in a wait: `co_yield engine::Delay(2);`. Unlike an engine task it moves
/// only when told to, which is what lets the task runner pause it.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(engine::Task<> next) {
            wait = std::move(next);
            return {};
        }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::optional<engine::Task<>> wait;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }

    /// Runs one step and returns what it waits for; nothing once the routine has ended. Throws what the step threw.
    std::optional<engine::Task<>> Step() {
        if (!handle.done()) handle.resume();
        if (const auto failure = std::exchange(handle.promise().failure, nullptr)) std::rethrow_exception(failure);
        return std::exchange(handle.promise().wait, std::nullopt);
    }

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

}  // namespace Quillfen::Core
