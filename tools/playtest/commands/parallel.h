#pragma once

#include <functional>

#include "tools/playtest/script/runner.h"

namespace playtest {

/// Runs `job` for each index below `count`, `width` at a time, and adds the results up. A process holds one game at a
/// time, so each job gets a process of its own; one that crashes counts as a failure. Call it while no session exists.
Tally RunInParallel(int count, int width, const std::function<Tally(int index)>& job);

}  // namespace playtest
