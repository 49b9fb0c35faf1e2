#pragma once

#include <string>

#include "engine/scene/scene.h"

namespace playtest {

enum class Detail {
    /// Texts, controls, and the nodes that lead to them.
    Brief,
    /// Every visible node, with its classes and its place on the screen.
    Full,
};

/// The visible tree as indented lines.
std::string Outline(Detail detail, const engine::Node& root = engine::SceneRoot());

}  // namespace playtest
