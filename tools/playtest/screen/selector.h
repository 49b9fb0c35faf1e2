#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace playtest {

/// Picks nodes: `Name`, `ComponentClass` or `"text"`, with `*` for any characters, `[N]` for the Nth from 0, and
/// `Outer/Inner` for Inner at any depth below Outer.
class Selector {
public:
    /// Throws when it is malformed.
    explicit Selector(std::string written);

    const std::string& Text() const { return text; }

    /// In the order of the tree.
    std::vector<engine::Ref<engine::Node>> FindActive() const { return Find(false); }
    std::vector<engine::Ref<engine::Node>> FindVisible() const;
    /// Says why no visible node fits.
    std::string ExplainAbsence() const;

private:
    struct Segment {
        std::string pattern;
        bool isText = false;
        std::optional<std::size_t> index;

        bool Matches(const engine::Node& node) const;
    };

    void AddSegment(std::string written);
    std::vector<engine::Ref<engine::Node>> Find(bool includeInactive) const;

    std::string text;
    std::vector<Segment> segments;
};

}  // namespace playtest
