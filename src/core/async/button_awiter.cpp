/*
 * Lets a flow wait for one click of a button, with at most one waiting flow per button. Each wait
 * is recorded in `pendingClicks`, and its listener stays on the button until a later call sweeps
 * it out.
 */
#include "core/async/button_awiter.h"

#include "engine/controls/button.h"

namespace Scripts {
namespace {

struct PendingClick {
    Ref<Button> button;
    /// Expires when the waiting flow is cancelled, which frees the button for the next one.
    std::weak_ptr<detail::TaskState> wait;
    Subscription listener;
};

PerRun<std::vector<PendingClick>> pendingClicks;

void ForgetFinishedClicks() {
    std::erase_if(*pendingClicks, [](const PendingClick& click) {
        if (!click.button) return true;
        const auto wait = click.wait.lock();
        if (wait && wait->status == TaskStatus::Running) return false;
        click.button->onClick.Remove(click.listener);
        return true;
    });
}

}  // namespace

Task<> ButtonAwiter(const Ref<Button>& button) {
    // Without this sweep a finished or cancelled wait would still count as a waiting flow and make
    // the call throw.
    ForgetFinishedClicks();
    if (std::ranges::find(*pendingClicks, button, &PendingClick::button) != pendingClicks->end()) {
        throw std::logic_error(fmt::format("A flow already waits for the button {}", button->node->name));
    }
    const auto click = Completion<>().AsTask();
    // The listener holds the wait weakly, since a strong pointer would keep a cancelled one from
    // expiring.
    const auto listener = button->onClick.Add(button, [wait = std::weak_ptr(click.State())] {
        if (const auto waiting = wait.lock()) waiting->Finish();
    });
    pendingClicks->push_back({button, click.State(), listener});
    return click;
}

}  // namespace Scripts
