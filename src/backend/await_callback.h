#pragma once

#include "engine/tasks/task.h"

namespace Scripts {

/// Turns a platform service's callback into a task: `start` is handed the callback that completes it.
template <class Result, class Start>
engine::Task<Result> AwaitCallback(Start start) {
    const engine::Completion<Result> done;
    start([done](Result result) { done.Complete(std::move(result)); });
    return done.AsTask();
}

}  // namespace Scripts
