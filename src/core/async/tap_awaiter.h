#pragma once

#include "core/prelude.h"
#include "engine/input/pointer_handler.h"

namespace Scripts {

/// A full-screen source of taps.
class IClickCallback {
public:
    virtual ~IClickCallback() = default;

    Event<const PointerEvent&> OnClick;
    /// The id of the area that a TapAwaiter last accepted.
    int ClickedRect = 0;
};

/// `co_await *awaiter` resumes at the first tap inside one of its areas, and removes every handler of the source. It is
/// good for one tap: awaiting it after that never resumes.
class TapAwaiter : public Object {
public:
    /// Screen rectangles with their ids; where they overlap, the first counts.
    using Triggers = std::vector<std::pair<Rect, int>>;

    TapAwaiter(Ref<IClickCallback> clickCallback, Triggers rects)
        : clickCallback(std::move(clickCallback)), rects(std::move(rects)) {}

    void Pause() { isPaused = true; }
    void Resume() { isPaused = false; }
    void SetTriggers(Triggers triggers) { rects = std::move(triggers); }

    Task<> AsTask() const;

private:
    void OnTap(const PointerEvent& event) const;

    Ref<IClickCallback> clickCallback;
    Triggers rects;
    Completion<> tapped;
    bool isPaused = false;
};

}  // namespace Scripts
