/*
 * Offers game code free functions for cloning, destroying, finding and loading, and passes the
 * work to the current World. Destroy queues its object for the end of the frame, while
 * DestroyImmediate acts before it returns.
 */
#include "engine/scene/scene.h"

#include "engine/data/library.h"
#include "engine/scene/world.h"
#include "engine/tasks/waits.h"

namespace engine {

namespace {
// The name is taken by value because the coroutine needs it after the suspension, when the
// caller's string may be gone.
Task<> SwitchToScene(Owner, std::string name) {
    co_await NextFrame();
    World::Current().ReplaceScene(name, *LoadTemplate("scenes/" + name));
}

Ref<Node> FindActiveBelow(const Node& parent, std::string_view name) {
    for (const auto& child : parent.ChildList()) {
        // Skips the whole subtree, so an active child of an inactive node isn't found.
        if (!child->IsActive()) continue;
        if (child->name == name) return child;
        if (auto found = FindActiveBelow(*child, name)) return found;
    }
    return nullptr;
}
}  // namespace

Ref<Node> Instantiate(const Ref<Node>& original, const Ref<Node>& parent) {
    const auto clone = World::Clone(*original);
    // The clone joins the scene only once its fields are copied, so Awake sees them filled in.
    World::Current().RootOr(parent).Adopt(clone);
    return clone;
}

void Destroy(const Ref<Object>& nodeOrComponent) {
    if (nodeOrComponent) World::Current().DestroyLater(nodeOrComponent);
}

void DestroyImmediate(const Ref<Object>& nodeOrComponent) {
    if (const auto node = nodeOrComponent.As<Node>()) World::Current().DestroyNodes({node});
    if (const auto component = nodeOrComponent.As<Component>()) World::Current().DestroyComponent(*component);
}

// Marks the top-level node because ReplaceScene checks the flag only there.
void KeepAcrossScenes(const Ref<Node>& node) { World::MakePersistent(*node->Root()); }

Task<> LoadScene(std::string name) { return SwitchToScene(Owner::Process(), std::move(name)); }

const std::string& ActiveSceneName() { return World::Current().SceneName(); }

const Node& SceneRoot() { return World::Current().Root(); }

Ref<Node> FindNode(std::string_view name) { return FindActiveBelow(SceneRoot(), name); }

}  // namespace engine
