/*
 * Clicks and code both go through Press, which calls Activate only while IsInteractable holds.
 */
#include "engine/controls/control.h"

#include "engine/canvas/canvas_group.h"

namespace engine {

bool Control::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(*node);
}

void Control::Press() {
    if (IsInteractable()) Activate();
}

}  // namespace engine
