/*
 * Owns the scene's root and runs the life of everything below it. Components enter through
 * Schedule when they start running, get Start before their first Update or LateUpdate, and leave
 * the schedule in EndFrame once they have stopped. Destruction marks a tree as dying, runs its
 * callbacks, cancels its tasks and empties its references, in that order. The objects then wait in
 * the graveyard until EndFrame, so a callback may destroy its own component and still return.
 */
#include "engine/scene/world.h"

#include "engine/base/log.h"
#include "engine/base/per_run.h"

namespace engine {

World& World::Current() {
    static PerRun<World> world;
    return *world;
}

// The root has no parent to inherit activity from, so its flag is set by hand; all other activity
// derives from it.
World::World() { root->isWorldRoot = root->isActiveInHierarchy = true; }

std::shared_ptr<Node> World::CloneStructure(const Node& original, CloneMap& clones) {
    auto node = std::make_shared<Node>();
    node->name = original.name;
    node->layer = original.layer;
    node->placement = original.placement;
    node->isActive = original.isActive;
    clones[&original] = node.get();
    for (const auto& component : original.components) {
        auto clone = std::static_pointer_cast<Component>(ClassOf(*component).create());
        clone->isEnabled = component->isEnabled;
        clones[component.get()] = clone.get();
        // The clone's nodes have no active ancestor yet, so adopting wakes nothing.
        node->Adopt(std::move(clone));
    }
    for (const auto& child : original.children) node->Adopt(CloneStructure(*child, clones));
    return node;
}

std::shared_ptr<Node> World::Clone(const Node& original) {
    CloneMap clones;
    auto clone = CloneStructure(original, clones);
    // A second pass, because a field may refer to a node or component that is cloned later than
    // its holder. Inactive parts are included, since they were cloned too.
    for (const auto& component : original.ComponentsBelow(true)) {
        CopyFields(*component, *clones.at(component.Get()), clones);
    }
    return clone;
}

void World::ReplaceScene(const std::string& name, const Node& prototype) {
    auto leaving = root->Children();
    std::erase_if(leaving, [](const Ref<Node>& node) { return node->isPersistent; });
    DestroyNodes(leaving);

    // Set between the two scenes: callbacks of the leaving nodes still see the old name, those of
    // the arriving ones the new.
    sceneName = name;
    const auto scene = Clone(prototype);
    std::vector<Ref<Component>> arriving;
    // The list is emptied because the temporary parent's destructor clears the parent pointer of
    // any child it still holds. All nodes are attached and flagged before the first component
    // wakes.
    for (auto& node : std::exchange(scene->children, {})) {
        node->parent = root.get();
        node->Invalidate();
        node->PropagateActivity(arriving);
        root->children.push_back(std::move(node));
    }
    for (const auto& component : arriving) {
        if (component) component->Synchronise();
    }
}

void World::DestroyNodes(const std::vector<Ref<Node>>& tops) {
    std::vector<std::shared_ptr<Node>> nodes;
    std::vector<std::shared_ptr<Component>> components;
    const auto collect = [&](const auto& recurse, Node& node) -> void {
        // Stops a node from being collected twice, as when the list names both a node and its
        // ancestor or a callback destroys the same tree again.
        if (std::exchange(node.isDying, true)) return;
        nodes.push_back(std::static_pointer_cast<Node>(node.shared_from_this()));
        for (const auto& component : node.components) {
            if (!std::exchange(component->isDying, true)) components.push_back(component);
        }
        for (const auto& child : node.children) recurse(recurse, *child);
    };
    for (const auto& top : tops) {
        if (top) collect(collect, *top);
    }
    Retire(components, nodes);

    // Whatever the callbacks have put into the dying tree goes with it.
    std::vector<Ref<Node>> latecomers;
    for (const auto& node : nodes) {
        node->isActiveInHierarchy = false;
        // Only the top of a dying tree is unlinked; links inside it remain until the nodes are
        // freed.
        if (node->parent && !node->parent->isDying) node->Detach();
        for (const auto& child : node->children) {
            if (!child->isDying) latecomers.emplace_back(child);
        }
    }
    if (!latecomers.empty()) DestroyNodes(latecomers);
}

void World::DestroyComponent(Component& component) {
    if (std::exchange(component.isDying, true)) return;
    // Keeps the component alive after its node's list lets go of it.
    const auto held = std::static_pointer_cast<Component>(component.shared_from_this());
    Retire({held}, {});
    if (held->node) std::erase(held->node->components, held);
}

void World::Retire(const std::vector<std::shared_ptr<Component>>& components,
                   const std::vector<std::shared_ptr<Node>>& nodes) {
    // The dying flag makes Synchronise treat the component as out of the scene, so a running one
    // gets OnDisable. All of these come before the first OnDestroy.
    for (const auto& component : components) component->Synchronise();
    for (const auto& component : components) {
        if (component->isAwake) RunLogged([&] { component->OnDestroy(); });
    }
    std::vector<std::shared_ptr<Object>> objects(components.begin(), components.end());
    objects.insert(objects.end(), nodes.begin(), nodes.end());
    // Tasks unwind while references still work, so their guards can put things back.
    for (const auto& object : objects) object->acceptsFlows = false;
    // Separate passes: no task is cancelled while another object here still accepts new ones, and
    // no reference is emptied before all these tasks have unwound.
    for (const auto& object : objects) object->CancelTasks();
    for (const auto& object : objects) object->Expire();
    graveyard.insert(graveyard.end(), objects.begin(), objects.end());
}

void World::Schedule(Component& component) {
    if (!component.isStarted) unstarted.emplace_back(component);
    // The flag outlasts a disable until EndFrame, so switching off and on within a frame adds no
    // second entry and no second Update.
    if (!std::exchange(component.isScheduled, true)) scheduled.emplace_back(component);
}

void World::StartPending() {
    // Start may enable further components, which land in the emptied queue and are taken in the
    // next round. One that isn't running is dropped here, and Schedule queues it again when it is
    // next enabled.
    while (!unstarted.empty()) {
        for (const auto& component : std::exchange(unstarted, {})) {
            if (!component || !component->isRunning || std::exchange(component->isStarted, true)) continue;
            RunLogged([&] { component->Start(); });
        }
    }
}

void World::ForEachRunning(void (Component::*callback)()) {
    StartPending();
    // Callbacks may append to the list, so it is walked by index up to the count at the outset. A
    // component added during Update gets its first Update in the next frame, but LateUpdate
    // already in this one.
    for (std::size_t i = 0, count = scheduled.size(); i < count; ++i) {
        auto* component = scheduled[i].Get();
        if (component && component->isRunning && component->isStarted) RunLogged([&] { (component->*callback)(); });
    }
}

void World::Update() { ForEachRunning(&Component::Update); }

void World::LateUpdate() { ForEachRunning(&Component::LateUpdate); }

void World::EndFrame() {
    // Callbacks may doom more objects, which go in the same frame.
    while (!doomed.empty()) {
        for (const auto& object : std::exchange(doomed, {})) {
            if (const auto node = object.As<Node>()) DestroyNodes({node});
            if (const auto component = object.As<Component>()) DestroyComponent(*component);
        }
    }
    std::erase_if(scheduled, [](const Ref<Component>& entry) {
        auto* component = entry.Get();
        // The assignment is intended: an entry that is dropped also loses its flag, so Schedule
        // can add it again.
        return !component || !(component->isScheduled = component->isRunning);
    });
    std::exchange(graveyard, {});
}

void World::ForEachActive(const std::function<void(Component&)>& notify) {
    // Works on a copy of the list, so handlers may change the tree. Disabled components that have
    // woken are told as well.
    for (const auto& component : root->ComponentsBelow(false)) {
        if (component && component->isAwake) RunLogged([&] { notify(*component); });
    }
}

void World::NotifyFocus(bool hasFocus) {
    ForEachActive([hasFocus](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void World::NotifyPause(bool isPaused) {
    ForEachActive([isPaused](Component& component) { component.OnApplicationPause(isPaused); });
}

void World::NotifyQuit() {
    ForEachActive([](Component& component) { component.OnApplicationQuit(); });
}

}  // namespace engine
