#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/data/data_asset.h"
#include "engine/tween/ease.h"

namespace engine {

/// What a track animates. The names are the YAML keys.
BOOST_DEFINE_ENUM_CLASS(AnimatedProperty, position, rotation, scale, alpha, color, active, sprite)

/// The value of any animated property.
struct Pose {
    Vec4 numbers{0};
    /// "atlas/id", or "+suffix" for a relative of the sprite that the node has at rest.
    std::string_view sprite = "+";
};

/// Flags and sprites do not blend: they are those of `to` from the start.
Pose Blend(AnimatedProperty property, const Pose& from, const Pose& to, float t);

/// One property of one node over time.
struct Track {
    struct Key {
        float time = 0;
        Vec4 numbers{0};
        std::string sprite;
        /// Of the way from the previous key to this one.
        Ease ease = Ease::Linear;
    };

    /// A descendant's name, a path, or "." for the animator's own node.
    std::string target;
    AnimatedProperty property{};
    /// In order of time; never empty.
    std::vector<Key> keys;

    /// Level before the first key and after the last.
    Pose Sample(float time) const;
};

struct ClipEvent {
    float time = 0;
    std::string name;
};

/// One animation; docs/animation.md describes how it is written.
struct Clip {
    /// In seconds.
    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<ClipEvent> events;

    void Read(const Value& value, const Reader& reader);
};

/// Clips by name, which any number of animators may share.
class ClipSet final : public DataAsset {
public:
    std::map<std::string, Clip, std::less<>> clips;

    FIELDS(clips)
};

}  // namespace engine
