#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/scene/node.h"

namespace playtest {

/// What is on the screen at one moment. A node is visible when it, or something below it, is drawn or catches the
/// pointer within the screen and its masks, and is neither faded out nor scaled to nothing. It may be covered.
class Sight {
public:
    Sight();

    bool Shows(const engine::Node& node) const { return areas.contains(&node); }
    /// Where a visible node is: its rectangle, or the box around what is below it when it has no size of its own.
    engine::Rect AreaOf(const engine::Node& node) const;
    /// The first visible label on or below the node, without its tags.
    std::optional<std::string> TextOf(const engine::Node& node) const;

private:
    void Include(const engine::Node& node, const engine::Rect& area);

    std::unordered_map<const engine::Node*, engine::Rect> areas;
};

/// The text of the node's own label on one line, without its tags.
std::optional<std::string> OwnText(const engine::Node& node);

}  // namespace playtest
