#pragma once

#include <functional>

#include "engine/data/reflection.h"
#include "engine/scene/node.h"

namespace engine {

/// The scene tree and its lifecycle, driven by the Runtime. Game code uses the functions of scene.h.
class World {
public:
    static World& Current();

    World();

    /// The invisible parent of all top-level nodes.
    Node& Root() const { return *root; }
    /// Throws when `parent` has been destroyed.
    Node& RootOr(const Ref<Node>& parent) const { return parent.IsAssigned() ? *parent : *root; }
    const std::string& SceneName() const { return sceneName; }

    static std::shared_ptr<Node> Clone(const Node& original);
    static void MakePersistent(Node& node) { node.isPersistent = true; }
    void ReplaceScene(const std::string& name, const Node& prototype);

    void DestroyLater(Ref<Object> object) { doomed.push_back(std::move(object)); }
    void DestroyNodes(const std::vector<Ref<Node>>& nodes);
    void DestroyComponent(Component& component);

    void Schedule(Component& component);
    void Update();
    void LateUpdate();
    void EndFrame();

    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool isPaused);
    void NotifyQuit();

private:
    static std::shared_ptr<Node> CloneStructure(const Node& original, CloneMap& clones);
    void StartPending();
    void ForEachRunning(void (Component::*callback)());
    void ForEachActive(const std::function<void(Component&)>& notify);
    void Retire(const std::vector<std::shared_ptr<Component>>& components,
                const std::vector<std::shared_ptr<Node>>& nodes);

    std::shared_ptr<Node> root = std::make_shared<Node>();
    std::string sceneName;
    std::vector<Ref<Component>> scheduled;
    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<Object>> doomed;
    /// Destroyed objects keep their memory until the frame ends, since their methods may still be on the stack.
    std::vector<std::shared_ptr<Object>> graveyard;
};

}  // namespace engine
