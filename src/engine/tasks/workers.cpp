/*
 * Runs jobs on background threads and hands their results back to the thread that collects them.
 * `QueueJob` fills `queued`, workers move executed jobs to `finished`, and `DeliverFinishedJobs`
 * calls their `done` functions. One mutex guards both lists but is not held while a job or its
 * `done` runs. With no workers started, a job is executed before `QueueJob` returns, yet its
 * delivery still waits for the collecting call.
 */
#include "engine/tasks/workers.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/base/per_run.h"

namespace engine::detail {

namespace {
struct WorkerJob {
    std::function<void()> run;
    std::function<void(std::exception_ptr)> done;
    std::exception_ptr failure;

    // An exception must not leave the thread function, which would terminate the program, so it is
    // stored for `done`.
    void Execute() {
        try {
            run();
        } catch (...) {
            failure = std::current_exception();
        }
    }
};

struct WorkerPool {
    std::mutex mutex;
    std::condition_variable_any wakeUp;
    std::deque<WorkerJob> queued;
    std::vector<WorkerJob> finished;
    // Declared last and so destroyed first: the threads are joined while the mutex and the lists
    // still exist.
    std::vector<std::jthread> threads;

    void Serve(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // After a stop request the wait still returns true while jobs are queued, so workers empty
        // the queue before they exit.
        while (wakeUp.wait(lock, stop, [this] { return !queued.empty(); })) {
            auto job = std::move(queued.front());
            queued.pop_front();
            lock.unlock();
            job.Execute();
            lock.lock();
            finished.push_back(std::move(job));
        }
    }
};

PerRun<WorkerPool> workerPool;
}  // namespace

void StartWorkers(int count) {
    auto& pool = *workerPool;
    for (int i = 0; i < count; ++i) pool.threads.emplace_back([&pool](std::stop_token stop) { pool.Serve(stop); });
}

// Destroying a jthread requests its stop and joins it, so this blocks until the workers have
// finished.
void StopWorkers() { workerPool->threads.clear(); }

void QueueJob(std::function<void()> job, std::function<void(std::exception_ptr)> done) {
    auto& pool = *workerPool;
    WorkerJob entry{std::move(job), std::move(done)};
    if (pool.threads.empty()) {
        // Waiting keeps the run repeatable, and the thread keeps the job out of the main thread's processor time.
        std::thread([&entry] { entry.Execute(); }).join();
        pool.finished.push_back(std::move(entry));
        return;
    }
    const std::scoped_lock lock(pool.mutex);
    pool.queued.push_back(std::move(entry));
    pool.wakeUp.notify_one();
}

void DeliverFinishedJobs() {
    std::unique_lock lock(workerPool->mutex);
    // The list is taken out and the lock released, because a `done` function may queue further
    // jobs, which needs the same mutex.
    const auto finished = std::exchange(workerPool->finished, {});
    lock.unlock();
    for (const auto& job : finished) job.done(job.failure);
}

}  // namespace engine::detail
