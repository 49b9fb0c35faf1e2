/*
 * Drives one property of one node. The constructor records the rest value, and Write combines it
 * with a pose: position and rotation are added to it, scale multiplies it, and the other
 * properties are replaced. Neutral undoes itself under these rules, so letting go of a number is
 * just one more write.
 */
#include "engine/animation/channel.h"

#include <fmt/format.h>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/graphics/sprite_renderer.h"

namespace engine {

Channel::Channel(Ref<Node> target, AnimatedProperty property) : node(std::move(target)), property(property) {
    using enum AnimatedProperty;
    switch (property) {
        case position: rest = {node->AnchoredPosition(), node->LocalPosition().z, 0}; break;
        case rotation: rest = {node->LocalEuler(), 0}; break;
        case scale: rest = {node->LocalScale(), 0}; break;
        case alpha: rest.x = Alpha(); break;
        case color: rest = std::bit_cast<Vec4>(Tint()); break;
        case active: rest.x = node->IsActive() ? 1 : 0; break;
        // The rest sprite is kept under "+", where Resolve finds it as a known name and as the
        // base of relative ones.
        case sprite: sprites["+"] = ShownSprite(); break;
    }
}

Pose Channel::Neutral() const {
    if (property == AnimatedProperty::position || property == AnimatedProperty::rotation) return {Vec4(0)};
    return {property == AnimatedProperty::scale ? Vec4(1) : rest};
}

void Channel::Apply(const std::optional<Pose>& pose) {
    const bool wasDriven = std::exchange(isDriven, pose.has_value());
    // The first empty pose after a driven one writes the neutral pose; further ones leave the
    // property alone.
    if (node && (isDriven || wasDriven)) Write(pose.value_or(Neutral()));
}

void Channel::Write(const Pose& pose) {
    using enum AnimatedProperty;
    const Vec4& numbers = pose.numbers;
    switch (property) {
        case position:
            // Sets the depth with x and y unchanged, as the anchored position was recorded for x
            // and y only.
            node->SetLocalPosition({Vec2(node->LocalPosition()), rest.z + numbers.z});
            node->SetAnchoredPosition(rest + numbers);
            break;
        case rotation: node->SetLocalEuler(rest + numbers); break;
        case scale: node->SetLocalScale(Vec3(rest * numbers)); break;
        case alpha: Alpha() = Clamp01(numbers.x); break;
        case color: Tint() = std::bit_cast<Color>(glm::clamp(numbers, 0.0f, 1.0f)); break;
        // Anything but exactly 0 counts as active, so 0.3 does too.
        case active: node->SetActive(numbers.x != 0); break;
        case sprite: ShownSprite() = Resolve(pose.sprite); break;
    }
}

float& Channel::Alpha() const {
    // A canvas group takes precedence over the graphic's own alpha.
    if (const auto group = node->Get<CanvasGroup>()) return group->alpha;
    return Tint().a;
}

Color& Channel::Tint() const {
    if (const auto graphic = node->Get<Graphic>()) return graphic->color;
    // The constructor reads alpha and colour through here, so an unsuitable node already fails
    // when its track is bound.
    throw std::logic_error(
        fmt::format("{} shows nothing whose {} could be animated", node->Path(), EnumName(property)));
}

Sprite& Channel::ShownSprite() const {
    if (const auto image = node->Get<Image>()) return image->sprite;
    if (const auto renderer = node->Get<SpriteRenderer>()) return renderer->sprite;
    throw std::logic_error(node->Path() + " has no sprite to animate");
}

const Sprite& Channel::Resolve(std::string_view name) {
    if (const auto known = sprites.find(name); known != sprites.end()) return known->second;
    // With a rest sprite named "coin", "+_lit" looks for "coin_lit". The result is stored under
    // the short name, so later frames skip the search.
    const auto fullName = name.starts_with('+') ? sprites["+"].Name() + std::string(name.substr(1)) : std::string(name);
    const Sprite& found = sprites[std::string(name)] = Sprite::Find(fullName);
    if (!found) throw std::logic_error(fmt::format("There is no sprite {} for {}", fullName, node->Path()));
    return found;
}

}  // namespace engine
