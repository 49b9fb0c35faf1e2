#pragma once

#include "engine/tasks/task.h"

namespace engine {

/// Finishes when all the tasks have, with the first failure among them in list order.
/// Braces start the tasks from left to right: `co_await WhenAll({LoadNews(), LoadGifts()})`.
Task<> WhenAll(const std::vector<Task<>>& tasks);

/// Finishes as the first of the tasks to finish does. Coroutines among the others run on.
Task<> WhenAny(const std::vector<Task<>>& tasks);

/// Done when the task has finished in any way; the task itself tells how.
Task<> WhenFinished(const Task<>& task);

}  // namespace engine
