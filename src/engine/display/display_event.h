#pragma once

#include <string>
#include <variant>

#include "engine/base/math.h"

namespace engine {

enum class Key { F1, Backspace, Enter, Escape };

/// What happens to a display. Positions are in screen coordinates.
namespace display_event {

struct PointerDown {
    Vec2 position;
};
struct PointerMove {
    Vec2 position;
};
struct PointerUp {
    Vec2 position;
};
struct Wheel {
    Vec2 position;
    /// In notches; y is positive when the wheel turns away from the player.
    Vec2 delta;
};
struct Text {
    std::string utf8;
};
struct KeyDown {
    Key key;
};
struct Focus {
    bool isGained;
};
struct Minimize {
    bool isMinimized;
};
struct Quit {};

}  // namespace display_event

using DisplayEvent = std::variant<display_event::PointerDown, display_event::PointerMove, display_event::PointerUp,
                                  display_event::Wheel, display_event::Text, display_event::KeyDown,
                                  display_event::Focus, display_event::Minimize, display_event::Quit>;

}  // namespace engine
