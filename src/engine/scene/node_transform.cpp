/*
 * Derives sizes and world matrices from the stored placement, on demand. Invalidate marks a
 * subtree stale, and the first read of a size or matrix calls Refresh, which pulls the parent up
 * to date first. A fresh node therefore has fresh ancestors, and Invalidate may stop at a stale
 * one.
 */
#include "engine/scene/node.h"

namespace engine {

void Node::Invalidate() {
    // Below a stale node everything is stale already.
    if (std::exchange(isStale, true)) return;
    for (const auto& child : children) child->Invalidate();
}

void Node::Refresh() const {
    // With a parent 200 wide, anchors at 0.25 and 0.75 and a size delta of 20, the width is 200 *
    // 0.5 + 20 = 120.
    size = (parent ? parent->Size() : Vec2(0)) * (placement.anchorMax - placement.anchorMin) + placement.sizeDelta;
    Mat4 local = placement.euler == Vec3(0) ? Mat4(1) : glm::mat4_cast(Quat(glm::radians(placement.euler)));
    for (int axis = 0; axis < 3; ++axis) local[axis] *= placement.scale[axis];
    local[3] = Vec4(LocalPosition(), 1);
    worldMatrix = parent ? parent->WorldMatrix() * local : local;
    isStale = false;
}

Vec2 Node::AnchorPoint() const {
    if (!parent) return Vec2(0);
    const auto area = parent->LocalRect();
    // The pivot picks the point between the anchors. In that same parent, with its pivot at 0.5, a
    // pivot of 0.5 gives -100 + 200 * 0.5 = 0.
    return area.min + area.size * glm::mix(placement.anchorMin, placement.anchorMax, placement.pivot);
}

Vec3 Node::LocalPosition() const { return {AnchorPoint() + placement.anchoredPosition, placement.z}; }

void Node::SetLocalPosition(Vec3 position) {
    SetAnchoredPosition(Vec2(position) - AnchorPoint());
    Change(placement.z, position.z);
}

void Node::SetPosition(Vec3 position) { SetLocalPosition(parent ? parent->ToLocal(position) : position); }

Quat Node::Rotation() const {
    const Quat local(glm::radians(placement.euler));
    return parent ? parent->Rotation() * local : local;
}

void Node::SetRotation(Quat rotation) {
    SetLocalEuler(glm::degrees(glm::eulerAngles(parent ? glm::inverse(parent->Rotation()) * rotation : rotation)));
}

// Multiplies axis by axis and leaves rotations between the levels out of account.
Vec3 Node::WorldScale() const { return parent ? parent->WorldScale() * placement.scale : placement.scale; }

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    auto matrix = WorldMatrix();
    // Flat things are often scaled to nothing along z, which must not make them singular.
    if (Vec3(matrix[2]) == Vec3(0)) matrix[2] = Vec4(Forward(), 0);
    // Still singular when x or y is scaled to nothing, and then there is no inverse to use.
    if (glm::determinant(matrix) == 0) return Vec3(0);
    return Vec3(glm::inverse(matrix) * Vec4(worldPoint, 1));
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    Change(placement.anchorMin, min);
    Change(placement.anchorMax, max);
}

}  // namespace engine
