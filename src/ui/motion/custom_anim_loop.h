#pragma once

#include "core/prelude.h"

namespace Scripts {

/// Plays a clip of the animator on its node again and again, with a pause in between.
class CustomAnimLoop : public Component {
public:
    std::string anim;
    float delay = 0;
    FIELDS(anim, delay)

protected:
    void OnEnable() override { timer = 0; }
    void Update() override;

private:
    float timer = 0;
};

}  // namespace Scripts
