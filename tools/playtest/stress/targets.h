#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

namespace playtest {

struct Target {
    /// Whether its name promises to close something, or to take a flow towards its end.
    bool LeadsOn() const;

    std::string path;
    engine::Vec2 point{0};
};

/// Whatever invites a tap at this moment: the controls within reach, and the marks of an attack or a raid.
std::vector<Target> FindTargets();

}  // namespace playtest
