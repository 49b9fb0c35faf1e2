/*
 * Drag, wheel, coasting and the normalised setters all move the content by writing its anchored
 * position. RestingRange works out from the current geometry where it may rest, and Overshoot says
 * how far a position lies outside that. LateUpdate links the two phases of a movement: during a
 * drag it measures the velocity, afterwards Coast spends it. It also reports any change of
 * position, whoever made it.
 */
#include "engine/controls/scroll_view.h"

#include "engine/base/time.h"
#include "engine/canvas/coordinates.h"
#include "engine/controls/layout.h"
#include "engine/data/reflection.h"

namespace engine {

REGISTER_CLASS(ScrollView);

namespace {
constexpr float kRestingSpeed = 8;
constexpr float kSnapDistance = 0.5f;
/// How quickly the speed follows the finger, per second.
constexpr float kSpeedTracking = 20;
constexpr float kRubberStiffness = 0.55f;
}  // namespace

Rect ScrollView::RestingRange() const {
    const auto view = content->Parent()->LocalRect();
    const Vec2 size = content->Size() * Vec2(content->LocalScale());
    const Vec2 lowEdge = Vec2(content->LocalPosition()) - content->Pivot() * size;
    // The anchored position at which the low edges of content and viewport meet. It is the range's
    // maximum when content is hidden; the minimum, lower by the hidden size, makes the high edges
    // meet. Content of 300 in a view of 100 can thus move 200. Content of 60 with pivot 1 gets a
    // range of size 0, 40 above the aligned position.
    const Vec2 alignedLow = content->AnchoredPosition() + view.min - lowEdge;
    const Vec2 hidden = glm::max(size - view.size, 0.0f);
    const Vec2 spare = glm::max(view.size - size, 0.0f);
    return {alignedLow - hidden + spare * content->Pivot(), hidden};
}

Vec2 ScrollView::Overshoot(Vec2 position) const {
    const auto range = RestingRange();
    return (position - glm::clamp(position, range.min, range.Max())) * Axes();
}

Vec2 ScrollView::ToViewport(Vec2 screenPoint) const { return ScreenToLocal(*content->Parent(), screenPoint); }

Vec2 ScrollView::NormalizedPosition() const {
    const auto range = RestingRange();
    const Vec2 travelled = range.Max() - content->AnchoredPosition();
    return {range.size.x > 0 ? travelled.x / range.size.x : 0, range.size.y > 0 ? travelled.y / range.size.y : 0};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    if (horizontal) SetNormalizedAxis(0, position.x);
    if (vertical) SetNormalizedAxis(1, position.y);
}

void ScrollView::SetNormalizedAxis(int axis, float position) {
    // The range depends on the content's size, which its layouts may not have brought up to date
    // yet.
    RebuildLayout(content);
    const auto range = RestingRange();
    auto target = content->AnchoredPosition();
    target[axis] = range.Max()[axis] - range.size[axis] * position;
    content->SetAnchoredPosition(target);
    velocity[axis] = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (event.isDragStart) {
        // The larger part of the first movement decides, and a tie counts as vertical. After
        // passing on, `isDragging` stays false, so the rest of this drag is ignored here.
        if (!(std::abs(event.delta.x) > std::abs(event.delta.y) ? horizontal : vertical)) return event.PassOn();
        isDragging = true;
        grip = content->AnchoredPosition() - ToViewport(event.position);
    }
    if (!isDragging) return;
    // The axes are 0 or 1, so this takes the pointer's position on scrolling axes and keeps the
    // present one on the others.
    const Vec2 wanted = glm::mix(content->AnchoredPosition(), grip + ToViewport(event.position), Axes());
    const Vec2 over = Overshoot(wanted);
    const Vec2 view = glm::max(content->Parent()->Size(), 1.0f);
    // Grows ever more slowly and never reaches the viewport's size: 100 too far in a view of 200
    // shows as 55 / 1.275, about 43. The sign comes from `over`, as the divisor uses absolute
    // values.
    const Vec2 stretch = over * kRubberStiffness / (1.0f + glm::abs(over) * kRubberStiffness / view);
    content->SetAnchoredPosition(wanted - over + (elasticity > 0 ? stretch : Vec2(0)));
}

void ScrollView::OnWheel(const PointerEvent& event) {
    if (!vertical && event.delta.x == 0) return event.PassOn();
    StopMovement();
    const Vec2 wanted = content->AnchoredPosition() - event.delta * wheelStep * Axes();
    content->SetAnchoredPosition(wanted - Overshoot(wanted));
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (!content || seconds <= 0) return;
    if (isDragging) {
        const Vec2 speed = (content->AnchoredPosition() - lastPosition) / seconds;
        // Blending evens out jerky pointer steps; at 60 frames per second the velocity moves a
        // third of the way each frame. The clamp keeps long frames from going past the measured
        // speed.
        velocity = inertia ? Mix(velocity, speed, Clamp01(seconds * kSpeedTracking)) : Vec2(0);
    } else {
        Coast(seconds);
    }
    const Vec2 position = content->AnchoredPosition();
    if (std::exchange(lastPosition, position) != position) onValueChanged(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
    // The power makes slowing independent of the frame rate: at 0.1, half a second leaves about
    // 0.32 of the speed.
    velocity *= std::pow(decelerationRate, seconds);
    if (glm::length(velocity) < kRestingSpeed) StopMovement();
    Vec2 position = content->AnchoredPosition() + velocity * Axes() * seconds;
    const Vec2 over = Overshoot(position);
    // The share of the overshoot that remains after this frame. With elasticity 0 it is 0, which
    // removes the overshoot and the speed at once.
    const float slack = elasticity > 0 ? std::exp(-seconds / elasticity) : 0;
    for (int axis = 0; axis < 2; ++axis) {
        if (over[axis] == 0) continue;
        velocity[axis] *= slack * slack * slack;
        // The last half unit is taken in one step, as the exponential return alone would only
        // creep towards the edge.
        position[axis] -= std::abs(over[axis]) < kSnapDistance ? over[axis] : over[axis] * (1 - slack);
    }
    content->SetAnchoredPosition(position);
}

void ScrollView::OnDisable() {
    isDragging = false;
    StopMovement();
}

}  // namespace engine
