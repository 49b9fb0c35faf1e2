#pragma once

#include "engine/animation/clip.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/node.h"

namespace engine {

/// One property of one node, as an animator drives it. Position and rotation are added to what the node had when the
/// channel was made, and scale multiplies it.
class Channel {
public:
    /// Throws when the node has no component with such a property.
    Channel(Ref<Node> node, AnimatedProperty property);

    bool Drives(const Ref<Node>& target, AnimatedProperty what) const { return node == target && property == what; }
    AnimatedProperty Property() const { return property; }

    /// The pose that leaves the node as it was.
    Pose Neutral() const;

    /// With no pose, puts the node back to rest once and then leaves it to others.
    void Apply(const std::optional<Pose>& pose);

private:
    void Write(const Pose& pose);
    float& Alpha() const;
    Color& Tint() const;
    Sprite& ShownSprite() const;
    const Sprite& Resolve(std::string_view name);

    Ref<Node> node;
    AnimatedProperty property;
    Vec4 rest{0};
    std::map<std::string, Sprite, std::less<>> sprites;
    bool isDriven = false;
};

}  // namespace engine
