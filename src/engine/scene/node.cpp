/*
 * Maintains the shape of the scene tree and which parts of it are active. A parent owns its
 * children through shared pointers, while the way back up is a plain pointer that has to be kept
 * in step. Adopting a node, moving it or switching it on or off ends in SynchroniseActivity, which
 * settles the flags of the subtree before it runs callbacks. The lookups walk the same lists and
 * hide the world's root from callers.
 */
#include "engine/scene/node.h"

#include "engine/scene/world.h"

namespace engine {

Ref<Node> Node::Create(std::string name, const Ref<Node>& parent) {
    const auto node = std::make_shared<Node>();
    node->name = std::move(name);
    if (parent) node->layer = parent->layer;
    World::Current().RootOr(parent).Adopt(node);
    return node;
}

Node::~Node() {
    // Children may outlive this node through other owners, and their plain parent pointer would
    // then dangle.
    for (const auto& child : children) child->parent = nullptr;
}

void Node::SetActive(bool active) {
    if (std::exchange(isActive, active) != active) SynchroniseActivity();
}

void Node::SynchroniseActivity() {
    // The whole subtree is in its new state before any callback sees it.
    std::vector<Ref<Component>> affected;
    PropagateActivity(affected);
    for (const auto& component : affected) {
        // A callback earlier in the list may have destroyed this component, which empties its Ref.
        if (component) component->Synchronise();
    }
}

void Node::PropagateActivity(std::vector<Ref<Component>>& affected) {
    // A node without a parent counts as inactive, so a tree built outside the scene doesn't wake.
    // The walk stops where the result is unchanged, since nothing below can change either.
    const bool active = isActive && parent && parent->isActiveInHierarchy;
    if (std::exchange(isActiveInHierarchy, active) == active) return;
    affected.insert(affected.end(), components.begin(), components.end());
    for (const auto& child : children) child->PropagateActivity(affected);
}

Ref<Node> Node::Parent() const { return parent && !parent->isWorldRoot ? parent : nullptr; }

Ref<Node> Node::Root() const { return Parent() ? parent->Root() : Ref<Node>(this); }

bool Node::IsWithin(const Node& ancestor) const { return this == &ancestor || (parent && parent->IsWithin(ancestor)); }

void Node::SetParent(const Ref<Node>& newParent, bool keepWorldTransform) {
    auto& target = World::Current().RootOr(newParent);
    if (&target == parent || isDying) return;
    if (target.IsWithin(*this)) throw std::logic_error(Path() + " cannot be its own ancestor");
    // Measured before the move, because these values are derived from the old parent.
    const auto position = Position();
    const auto rotation = Rotation();
    const auto scale = WorldScale();
    const auto oldSize = Size();
    // Detach hands over the owning pointer, which keeps the node alive between the two lists.
    target.children.push_back(Detach());
    parent = &target;
    Invalidate();
    if (keepWorldTransform) {
        SetSize(oldSize);
        SetPosition(position);
        SetRotation(rotation);
        const auto outer = target.WorldScale();
        // Per axis, world scale 2 under a parent of scale 4 becomes 0.5. Where the parent's scale
        // is 0 the quotient is useless, so the local scale stays.
        SetLocalScale(glm::mix(scale / outer, LocalScale(), glm::equal(outer, Vec3(0))));
    }
    // Comes after the transform is restored, so callbacks see the final placement.
    SynchroniseActivity();
}

std::shared_ptr<Node> Node::Detach() {
    auto self = std::static_pointer_cast<Node>(shared_from_this());
    if (parent) std::erase(parent->children, self);
    parent = nullptr;
    return self;
}

void Node::Adopt(std::shared_ptr<Node> child) {
    // Refers to the node itself and not to the list's element, so it stays valid if a callback
    // grows the list.
    auto& adopted = *children.emplace_back(std::move(child));
    adopted.parent = this;
    adopted.Invalidate();
    adopted.SynchroniseActivity();
}

void Node::Adopt(std::shared_ptr<Component> component) {
    auto& adopted = *components.emplace_back(std::move(component));
    adopted.node = this;
    adopted.Synchronise();
}

int Node::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::shared_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    const auto own = siblings.begin() + SiblingIndex();
    auto self = std::move(*own);
    siblings.erase(own);
    // The index counts positions after the removal: moving A to 1 in A, B, C gives B, A, C. Values
    // out of range go to the nearest end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

void Node::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

Ref<Node> Node::Find(std::string_view path) const {
    const Node* node = this;
    while (node && !path.empty()) {
        const auto step = path.substr(0, path.find('/'));
        // For `../Icon` the first step removes three characters and leaves `Icon`; the minimum
        // covers the last step, which has no slash after it. An empty path yields the node itself.
        path.remove_prefix(std::min(path.size(), step.size() + 1));
        if (step == "..") {
            node = node->Parent().Get();
        } else if (step != ".") {
            const auto child = std::ranges::find(node->children, step, &Node::name);
            node = child == node->children.end() ? nullptr : child->get();
        }
    }
    return node;
}

Ref<Node> Node::FindDescendant(std::string_view descendantName) const {
    for (const auto& child : children) {
        if (child->name == descendantName) return child;
        if (auto found = child->FindDescendant(descendantName)) return found;
    }
    return nullptr;
}

std::string Node::Path() const { return Parent() ? parent->Path() + "/" + name : name; }

std::vector<Ref<Component>> Node::ComponentsBelow(bool includeInactive) const {
    std::vector<Ref<Component>> found;
    const auto collect = [&](const auto& recurse, const Node& node) -> void {
        // Parents come before their children. The starting node's own components are included even
        // if it is inactive.
        found.insert(found.end(), node.components.begin(), node.components.end());
        for (const auto& child : node.children) {
            if (includeInactive || child->isActive) recurse(recurse, *child);
        }
    };
    collect(collect, *this);
    return found;
}

}  // namespace engine
