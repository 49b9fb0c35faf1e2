#pragma once

#include "core/prelude.h"

namespace Scripts {

/// Keeps a piece of the interface over something in the world.
class FixButtonAnchorFollower : public Component {
public:
    Ref<Node> followRoot;
    FIELDS(followRoot)

protected:
    void LateUpdate() override;
};

/// Marks a node that is there only to make its button easier to hit.
class RaycastPaddingHelper : public Component {};

}  // namespace Scripts
