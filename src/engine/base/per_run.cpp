#include "engine/base/per_run.h"

#include <vector>

namespace engine::detail {

namespace {
std::vector<std::function<void()>>& PendingResets() {
    static auto* resets = new std::vector<std::function<void()>>();
    return *resets;
}
}  // namespace

void AtEndOfRun(std::function<void()> reset) { PendingResets().push_back(std::move(reset)); }

void ResetRunState() {
    // A destructor may bring another variable back to life, which then joins the list.
    auto& resets = PendingResets();
    while (!resets.empty()) {
        const auto reset = std::move(resets.back());
        resets.pop_back();
        reset();
    }
}

}  // namespace engine::detail
