/*
 * Builds one task out of several by hanging a reaction on each input. The combined state owns its
 * inputs, while their callbacks hold it weakly, so ownership makes no cycle. The reactions decide
 * when the combined state finishes and with which outcome.
 */
#include "engine/tasks/combine.h"

#include <algorithm>

namespace engine {

namespace {
using detail::TaskState;

// Not a coroutine: once nobody holds the combined task it lets go of its inputs, which stops the polls among them.
template <class Reaction>
Task<> CombineTasks(const std::vector<Task<>>& tasks, Reaction onInputFinished) {
    const auto combined = std::make_shared<TaskState>();
    // A default `Task` has no state, so a finished one stands in for it.
    for (const auto& task : tasks) combined->inputs.push_back(task.State() ? task.State() : FromResult(0).State());
    // Iterates over a copy, since an input that is already finished reacts at once and `Finish`
    // then clears `inputs`.
    for (const auto& input : std::vector(combined->inputs)) {
        input->Then(combined, [weak = std::weak_ptr(combined), finished = input.get(), onInputFinished] {
            const auto self = weak.lock();
            if (self->status == TaskStatus::Running) onInputFinished(*self, *finished);
        });
    }
    return Task<>(combined);
}

void AdoptOutcome(TaskState& combined, TaskState& input) {
    // The failure now travels with the combined task, so the input must not log it as unseen too.
    input.isObserved = true;
    combined.Finish(input.failure);
}
}  // namespace

Task<> WhenAll(const std::vector<Task<>>& tasks) {
    if (tasks.empty()) return {};
    return CombineTasks(tasks, [](TaskState& all, TaskState&) {
        const auto firstWith = [&](TaskStatus status) {
            const auto found = std::ranges::find(all.inputs, status, &TaskState::status);
            return found == all.inputs.end() ? nullptr : *found;
        };
        if (firstWith(TaskStatus::Running)) return;
        // Failure outranks cancellation wherever it stands: Done, Cancelled, Failed gives Failed.
        if (const auto failed = firstWith(TaskStatus::Failed)) return AdoptOutcome(all, *failed);
        if (const auto cancelled = firstWith(TaskStatus::Cancelled)) return AdoptOutcome(all, *cancelled);
        all.Finish();
    });
}

Task<> WhenAny(const std::vector<Task<>>& tasks) { return CombineTasks(tasks, AdoptOutcome); }

Task<> WhenFinished(const Task<>& task) {
    return CombineTasks({task}, [](TaskState& finished, TaskState&) { finished.Finish(); });
}

}  // namespace engine
