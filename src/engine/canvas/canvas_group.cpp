/*
 * Looks for a group that forbids input from the node up to the root; a disabled group has no say,
 * and an interactable one cannot overrule a group above it.
 */
#include "engine/canvas/canvas_group.h"

#include "engine/data/reflection.h"
#include "engine/scene/node.h"

namespace engine {

REGISTER_CLASS(CanvasGroup);

bool CanvasGroup::AllowsInteraction(const Node& node) {
    const auto group = node.Get<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
    return !node.Parent() || AllowsInteraction(*node.Parent());
}

}  // namespace engine
