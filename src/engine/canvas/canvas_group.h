#pragma once

#include "engine/data/fields.h"
#include "engine/scene/component.h"

namespace engine {

/// Fades everything below it and decides whether it takes input. Nested groups combine.
class CanvasGroup final : public Component {
public:
    /// Fading out does not let the pointer through.
    float alpha = 1;
    /// When false, the pointer passes to whatever lies behind.
    bool blocksRaycasts = true;
    /// When false, controls ignore the pointer but still catch it.
    bool interactable = true;

    FIELDS(alpha, blocksRaycasts, interactable)

    /// False when a group on or above the node is not interactable.
    static bool AllowsInteraction(const Node& node);
};

}  // namespace engine
