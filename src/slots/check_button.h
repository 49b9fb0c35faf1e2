#pragma once

#include "core/prelude.h"

namespace Scripts {

/// Makes the button on its node end autospin.
class CheckButton : public Component {
protected:
    void Start() override;

private:
    void CheckOnPress() const;
};

}  // namespace Scripts
