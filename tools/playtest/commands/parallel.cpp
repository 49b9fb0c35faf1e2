/*
 * Forks one child for each job and collects the results through anonymous shared memory, one slot
 * per index. The parent adds the slots up only after it has reaped all its children.
 */
#include "tools/playtest/commands/parallel.h"

#include <unistd.h>
#include <algorithm>
#include <map>
#include <span>

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include "tools/playtest/failure.h"

namespace playtest {

Tally RunInParallel(int count, int width, const std::function<Tally(int index)>& job) {
    if (count == 0) return {};
    const auto bytes = sizeof(Tally) * count;
    void* shared = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) Fail("there is no memory to share with the jobs");
    const auto unmap = engine::Finally([&] { munmap(shared, bytes); });
    const std::span results(static_cast<Tally*>(shared), count);
    // Each slot starts out as one failure, so a child that dies before it stores its result is
    // still counted.
    std::ranges::fill(results, Tally{.failed = 1});

    std::map<pid_t, int> indexOf;
    const auto awaitOne = [&] {
        int status = 0;
        const pid_t child = wait(&status);
        if (child <= 0) return false;
        // A sanitizer may find a leak after the job has given its result.
        if (status != 0) {
            fmt::print("FAILED: job {} ended with wait status {}\n", indexOf[child], status);
            // Keeps a higher count that the job stored itself: 3 failures stay 3, while 0 becomes
            // 1.
            auto& failed = results[indexOf[child]].failed;
            failed = std::max(failed, 1);
        }
        return true;
    };
    for (int index = 0; index < count; ++index) {
        // With a width of 4, jobs 0 to 3 start at once and job 4 waits until any one of them ends.
        if (index >= width) awaitOne();
        // The child inherits a copy of the unwritten output and would print it a second time on
        // exit.
        std::fflush(stdout);
        const pid_t child = fork();
        if (child < 0) Fail("a process cannot be started");
        indexOf[child] = index;
        if (child > 0) continue;
        results[index] = job(index);
        std::exit(EXIT_SUCCESS);
    }
    while (awaitOne()) continue;

    Tally total;
    for (const auto& result : results) total += result;
    return total;
}

}  // namespace playtest
