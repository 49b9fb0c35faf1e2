#pragma once

#include "core/prelude.h"

namespace Scripts {

enum class UpdateModes { Frame, Fixed, Realtime };

/// Moves a number evenly to a target, by default in fixed steps of game time. Dropping the handle lets it run on; it
/// ends with its owner.
class Lerper {
public:
    Lerper(const Ref<Object>& owner, const std::function<float()>& getter, std::function<void(float)> setter,
           float duration, float target);

    /// Applies from the next step on.
    Lerper& SetUpdate(UpdateModes newMode);
    void Kill() const { current.Cancel(); }

private:
    std::shared_ptr<UpdateModes> mode = std::make_shared<UpdateModes>(UpdateModes::Fixed);
    CancellationSource current;
};

}  // namespace Scripts
