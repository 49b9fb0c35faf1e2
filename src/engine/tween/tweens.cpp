/*
 * Builds ready-made animations of node properties on top of Tween. Plain ones pair a getter with a
 * setter and leave the blending to TweenProperty, which reads the start value only when the delay
 * is over. Punches and shakes first work out a list of fading offsets, which SwingThrough then
 * plays around the start value. The functions return the handle at once, and the node changes
 * later, as the steps run.
 */
#include "engine/tween/tweens.h"

#include "engine/base/random.h"

namespace engine {

namespace {
// T is deduced from the getter, the setter and `to` alike, so all three must agree on exactly one
// type.
template <class T>
Tween TweenNode(const Ref<Node>& node, T (Node::*get)() const, void (Node::*set)(T), T to, float duration) {
    return TweenProperty(node, [=] { return (*node.*get)(); }, [=](T value) { (*node.*set)(value); }, to, duration);
}

Tween TweenAnchoredAxis(const Ref<Node>& node, int axis, float to, float duration) {
    // Reads the position afresh at each step and replaces one axis, so tweens of X and Y can run
    // on one node together without undoing each other.
    const auto set = [=](float value) {
        auto position = node->AnchoredPosition();
        position[axis] = value;
        node->SetAnchoredPosition(position);
    };
    return TweenProperty(node, [=] { return node->AnchoredPosition()[axis]; }, set, to, duration);
}

int SwingCount(float duration, int vibrato) {
    // Half a second at 10 per second gives 5 swings. Very short punches would round down to none,
    // so 2 is the least, which leaves PunchOffsets one offset to produce.
    return std::max(2, static_cast<int>(duration * static_cast<float>(vibrato)));
}

/// Visits each offset from the start value in turn, and then the start value again.
Tween SwingThrough(const Ref<Node>& node, Vec3 (Node::*get)() const, void (Node::*set)(Vec3), std::vector<Vec3> offsets,
                   float duration) {
    offsets.insert(offsets.begin(), Vec3(0));
    offsets.emplace_back(0);
    const auto begin = [=]() -> Tween::Step {
        return [=, start = (*node.*get)()](float t) {
            // With 5 swings there are 6 points and 5 legs: progress 0.5 gives place 2.5, halfway
            // along leg 2. Clamping keeps an overshooting ease inside the list.
            const float place = Clamp01(t) * static_cast<float>(offsets.size() - 1);
            // At progress 1 the place is the last point, which begins no leg, so the last leg is
            // used with `along` at 1.
            const auto leg = std::min(static_cast<std::size_t>(place), offsets.size() - 2);
            const float along = Evaluate(Ease::InOutSine, place - static_cast<float>(leg));
            (*node.*set)(start + Mix(offsets[leg], offsets[leg + 1], along));
        };
    };
    // Each leg is eased by itself, so the progress over the whole must stay even.
    return Tween(node, duration, begin).SetEase(Ease::Linear);
}

std::vector<Vec3> PunchOffsets(Vec3 punch, int swings, float elasticity) {
    std::vector<Vec3> offsets;
    for (int i = 0; i < swings - 1; ++i) {
        // For 5 swings the strengths are 1, 0.8, 0.6 and 0.4, with every second one turned round
        // and scaled by the elasticity.
        const float strength = 1 - static_cast<float>(i) / static_cast<float>(swings);
        offsets.push_back(punch * strength * (i % 2 == 0 ? 1 : -Clamp01(elasticity)));
    }
    return offsets;
}
}  // namespace

Tween TweenValue(Ref<Object> owner, float from, float to, float duration, std::function<void(float)> set) {
    return TweenProperty(std::move(owner), [from] { return from; }, std::move(set), to, duration);
}

Tween TweenMove(Ref<Node> node, Vec3 to, float duration) {
    return TweenNode(node, &Node::Position, &Node::SetPosition, to, duration);
}

Tween TweenLocalMove(Ref<Node> node, Vec3 to, float duration) {
    return TweenNode(node, &Node::LocalPosition, &Node::SetLocalPosition, to, duration);
}

Tween TweenAnchoredPosition(Ref<Node> node, Vec2 to, float duration) {
    return TweenNode(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, duration);
}

Tween TweenAnchoredX(Ref<Node> node, float to, float duration) { return TweenAnchoredAxis(node, 0, to, duration); }

Tween TweenAnchoredY(Ref<Node> node, float to, float duration) { return TweenAnchoredAxis(node, 1, to, duration); }

Tween TweenScale(Ref<Node> node, Vec3 to, float duration) {
    return TweenNode(node, &Node::LocalScale, &Node::SetLocalScale, to, duration);
}

Tween TweenScale(Ref<Node> node, float to, float duration) { return TweenScale(std::move(node), Vec3(to), duration); }

Tween TweenRotation(Ref<Node> node, Vec3 to, float duration) {
    return TweenNode(node, &Node::LocalEuler, &Node::SetLocalEuler, to, duration);
}

Tween TweenRotation(Ref<Node> node, float angle, float duration) {
    return TweenNode(node, &Node::LocalAngle, &Node::SetLocalAngle, angle, duration);
}

// Goes past TweenProperty because rotations need slerp rather than Mix. The start is read when the
// inner lambda is made, after the delay.
Tween TweenRotation(Ref<Node> node, Quat to, float duration) {
    return {node, duration, [=]() -> Tween::Step {
                return [=, from = node->Rotation()](float t) { node->SetRotation(glm::slerp(from, to, t)); };
            }};
}

Tween TweenSize(Ref<Node> node, Vec2 to, float duration) {
    return TweenNode(node, &Node::SizeDelta, &Node::SetSizeDelta, to, duration);
}

Tween PunchScale(Ref<Node> node, Vec3 punch, float duration, int vibrato, float elasticity) {
    const auto offsets = PunchOffsets(punch, SwingCount(duration, vibrato), elasticity);
    return SwingThrough(node, &Node::LocalScale, &Node::SetLocalScale, offsets, duration);
}

Tween PunchPosition(Ref<Node> node, Vec3 punch, float duration, int vibrato, float elasticity) {
    const auto offsets = PunchOffsets(punch, SwingCount(duration, vibrato), elasticity);
    return SwingThrough(node, &Node::LocalPosition, &Node::SetLocalPosition, offsets, duration);
}

Tween ShakePosition(Ref<Node> node, float duration, Vec3 strength, int vibrato) {
    auto offsets = PunchOffsets(strength, SwingCount(duration, vibrato), 1);
    // X keeps its alternating side, Y may fall on either, and Z keeps its full strength. The
    // numbers are drawn at the call, so loops repeat the same jitter.
    for (auto& offset : offsets) offset *= Vec3{Random::Range(0.4f, 1.0f), Random::Range(-1.0f, 1.0f), 1};
    return SwingThrough(node, &Node::LocalPosition, &Node::SetLocalPosition, offsets, duration);
}

}  // namespace engine
