#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

/// A named place in the scene tree, with components and children.
///
/// Every node has both a 3D transform and a rectangle anchored in its parent's. World nodes simply leave the size at
/// zero, and then the anchored position is the local position. Angles are degrees, counter-clockwise about z.
class Node final : public Object {
public:
    /// A new empty node in the scene, at the top level when there is no parent.
    static Ref<Node> Create(std::string name, const Ref<Node>& parent = nullptr);

    ~Node() override;

    std::string name;
    /// Cameras choose what they draw by layer, 0 to 31.
    int layer = 0;

    bool IsActive() const { return isActive; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool active);

    /// Empty at the top level.
    Ref<Node> Parent() const;
    Ref<Node> Root() const;
    /// Keeps the local values, or else the place, rotation and scale in the world.
    void SetParent(const Ref<Node>& newParent, bool keepWorldTransform = false);
    /// True for the node itself too.
    bool IsWithin(const Node& ancestor) const;

    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<Node> Child(int index) const { return children.at(index); }
    /// A copy, so the tree may change while it is walked.
    std::vector<Ref<Node>> Children() const { return {children.begin(), children.end()}; }
    /// The live list, for walks that change nothing.
    const std::vector<std::shared_ptr<Node>>& ChildList() const { return children; }

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// Follows a path of names such as `Panel/Title` or `../Icon`; empty when it leads nowhere.
    Ref<Node> Find(std::string_view path) const;
    /// The first node of that name below this one, depth first, active or not.
    Ref<Node> FindDescendant(std::string_view descendantName) const;
    std::string Path() const;

    /// Wakes at once when the node is active.
    template <class T>
    Ref<T> Add() {
        auto component = std::make_shared<T>();
        Adopt(component);
        return component;
    }

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (dynamic_cast<T*>(component.get())) return Ref<Component>(component).As<T>();
        }
        return nullptr;
    }

    template <class T>
    Ref<T> GetOrAdd() {
        const auto existing = Get<T>();
        return existing ? existing : Add<T>();
    }

    /// Searches this node, then its ancestors.
    template <class T>
    Ref<T> GetInParent() const {
        const auto own = Get<T>();
        return own || !parent ? own : parent->GetInParent<T>();
    }

    /// Searches this node, then its descendants, depth first. Children count by their own active flag.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        for (const auto& component : ComponentsBelow(includeInactive)) {
            if (auto match = component.template As<T>()) found.push_back(std::move(match));
        }
        return found;
    }

    template <class T>
    Ref<T> GetInChildren(bool includeInactive = false) const {
        const auto found = GetAllInChildren<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }

    const std::vector<std::shared_ptr<Component>>& Components() const { return components; }
    std::vector<Ref<Component>> ComponentsBelow(bool includeInactive) const;

    /// Takes over a component or a parentless node that was made elsewhere.
    void Adopt(std::shared_ptr<Component> component);
    void Adopt(std::shared_ptr<Node> child);

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Vec3 LocalEuler() const { return placement.euler; }
    void SetLocalEuler(Vec3 degrees) { Change(placement.euler, degrees); }
    float LocalAngle() const { return placement.euler.z; }
    void SetLocalAngle(float degrees) { SetLocalEuler({placement.euler.x, placement.euler.y, degrees}); }
    Vec3 LocalScale() const { return placement.scale; }
    void SetLocalScale(Vec3 scale) { Change(placement.scale, scale); }
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 WorldScale() const;
    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }

    const Mat4& WorldMatrix() const {
        if (isStale) Refresh();
        return worldMatrix;
    }
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
    /// The origin while the node is scaled to nothing.
    Vec3 ToLocal(Vec3 worldPoint) const;

    Vec2 AnchorMin() const { return placement.anchorMin; }
    Vec2 AnchorMax() const { return placement.anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return placement.pivot; }
    void SetPivot(Vec2 pivot) { Change(placement.pivot, pivot); }
    Vec2 AnchoredPosition() const { return placement.anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { Change(placement.anchoredPosition, position); }
    /// How much larger the rectangle is than the area between its anchors.
    Vec2 SizeDelta() const { return placement.sizeDelta; }
    void SetSizeDelta(Vec2 delta) { Change(placement.sizeDelta, delta); }

    Vec2 Size() const {
        if (isStale) Refresh();
        return size;
    }
    void SetSize(Vec2 newSize) { SetSizeDelta(SizeDelta() + newSize - Size()); }
    /// The rectangle in the node's own space, whose origin is the pivot.
    Rect LocalRect() const { return {-placement.pivot * Size(), Size()}; }

private:
    friend class World;

    struct Placement {
        Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
        Vec2 anchoredPosition{0}, sizeDelta{0};
        float z = 0;
        Vec3 euler{0}, scale{1};
    };

    template <class T>
    void Change(T& property, const T& value) {
        if (property == value) return;
        property = value;
        Invalidate();
    }

    void Invalidate();
    void Refresh() const;
    Vec2 AnchorPoint() const;
    std::shared_ptr<Node> Detach();
    void SynchroniseActivity();
    void PropagateActivity(std::vector<Ref<Component>>& affected);

    Node* parent = nullptr;
    std::vector<std::shared_ptr<Node>> children;
    std::vector<std::shared_ptr<Component>> components;
    Placement placement;
    mutable Mat4 worldMatrix{1};
    mutable Vec2 size{0};
    mutable bool isStale = true;
    bool isActive = true;
    bool isActiveInHierarchy = false;
    bool isWorldRoot = false;
    bool isPersistent = false;
    bool isDying = false;
};

}  // namespace engine
