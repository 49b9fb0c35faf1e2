/*
 * Completes a single wait from a click source: AsTask adds the handler, and OnTap ignores clicks
 * until one falls inside an area while not paused.
 */
#include "core/async/tap_awaiter.h"

namespace Scripts {

Task<> TapAwaiter::AsTask() const {
    if (tapped.IsFinished()) return Completion<>().AsTask();
    clickCallback->OnClick.Add(this, [this](const PointerEvent& event) { OnTap(event); });
    return tapped.AsTask();
}

void TapAwaiter::OnTap(const PointerEvent& event) const {
    const auto area =
        std::ranges::find_if(rects, [&](const auto& rect) { return rect.first.Contains(event.position); });
    if (isPaused || area == rects.end()) return;
    clickCallback->OnClick.Clear();
    // Stored before the wait completes, so that the resumed flow can read which area was tapped.
    clickCallback->ClickedRect = area->second;
    tapped.Complete();
}

}  // namespace Scripts
