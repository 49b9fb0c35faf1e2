#include "tools/playtest/commands/parallel.h"

#include <unistd.h>
#include <algorithm>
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
    std::ranges::fill(results, Tally{.failed = 1});

    const auto awaitOne = [] {
        int status = 0;
        const bool hasEnded = wait(&status) > 0;
        if (hasEnded && WIFSIGNALED(status)) fmt::print("FAILED: a job died of signal {}\n", WTERMSIG(status));
        return hasEnded;
    };
    for (int index = 0; index < count; ++index) {
        if (index >= width) awaitOne();
        std::fflush(stdout);
        const pid_t child = fork();
        if (child < 0) Fail("a process cannot be started");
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
