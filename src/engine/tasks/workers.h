#pragma once

#include "engine/tasks/task.h"

namespace engine {

namespace detail {
/// Runs `job` off the main thread, then `done` on it with what the job threw.
void QueueJob(std::function<void()> job, std::function<void(std::exception_ptr)> done);
void StartWorkers(int count);
void DeliverFinishedJobs();
/// Waits for the queued jobs, so that files being saved are whole.
void StopWorkers();
}  // namespace detail

/// Runs `job` on a worker thread; the task finishes on the main thread in a later frame.
/// The job must own all it uses and touch no Object.
template <class Job, class Result = std::invoke_result_t<Job>>
Task<Result> RunOnWorker(Job job) {
    const Completion<Result> completion;
    if constexpr (std::is_void_v<Result>) {
        detail::QueueJob(std::move(job), [completion](std::exception_ptr failure) { completion.Fail(failure); });
    } else {
        const auto result = std::make_shared<std::optional<Result>>();
        detail::QueueJob([job = std::move(job), result]() mutable { result->emplace(job()); },
                         [completion, result](std::exception_ptr failure) {
                             failure ? completion.Fail(failure) : completion.Complete(std::move(**result));
                         });
    }
    return completion.AsTask();
}

}  // namespace engine
