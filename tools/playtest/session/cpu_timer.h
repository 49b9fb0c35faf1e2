#pragma once

#include <ctime>
#include <utility>

#include "engine/base/guard.h"

namespace playtest {

/// Adds up the processor time that this thread spends in chosen scopes, which a busy machine does not inflate.
class CpuTimer {
public:
    engine::Guard Measure() {
        return engine::Finally([this, start = ThreadSeconds()] { seconds += ThreadSeconds() - start; });
    }

    /// The seconds measured since the last call.
    double Take() { return std::exchange(seconds, 0); }

private:
    static double ThreadSeconds() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }

    double seconds = 0;
};

}  // namespace playtest
