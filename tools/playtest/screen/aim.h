#pragma once

#include "tools/playtest/screen/selector.h"

namespace playtest {

/// Where a finger would reach a node, or why it cannot.
struct Aim {
    std::optional<engine::Vec2> point;
    std::string obstacle;
    bool isDisabled = false;
};

/// Hit tests a visible node's area, from its middle outwards. A control that cannot be used is an obstacle too.
Aim AimAt(const engine::Node& node, const engine::Rect& area);
/// The first visible node that fits and can be reached.
Aim AimAt(const Selector& selector);

}  // namespace playtest
