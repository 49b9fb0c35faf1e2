#pragma once

#include "engine/tasks/task.h"

namespace engine {

/// Tells a flow that it has been abandoned although its object lives on. A default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancelled() const { return signal && signal->IsFinished(); }

    void ThrowIfCancelled() const {
        if (IsCancelled()) throw Cancelled();
    }

    /// Finishes as `task` does, or is cancelled the moment this token is. The task itself is left alone.
    Task<> Watch(const Task<>& task) const;

private:
    friend class CancellationSource;
    std::optional<Task<>> signal;
};

class CancellationSource {
public:
    CancellationToken Token() const;
    bool IsCancelled() const { return signal.IsFinished(); }

    /// Flows waiting under the token unwind inside this call.
    void Cancel() const { signal.Cancel(); }

    /// Cancels what runs under the present token and returns a fresh one.
    CancellationToken Restart();

private:
    Completion<> signal;
};

}  // namespace engine
