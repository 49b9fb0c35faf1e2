#pragma once

#include "engine/scene/node.h"
#include "engine/tasks/task.h"

namespace engine {

/// Clones a prototype or a live node, keeping its name and local values. References inside the tree turn to the
/// clones. An active clone wakes before this returns.
Ref<Node> Instantiate(const Ref<Node>& original, const Ref<Node>& parent = nullptr);

/// Clones the component's node and returns the clone's component.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<Node>& parent = nullptr) {
    return Instantiate(original->node, parent)->template Get<T>();
}

/// Destroys a node with all below it, or a single component, at the end of the frame. An empty Ref is ignored.
void Destroy(const Ref<Object>& nodeOrComponent);
void DestroyImmediate(const Ref<Object>& nodeOrComponent);

/// Lets the node's top-level tree survive scene loads.
void KeepAcrossScenes(const Ref<Node>& node);

/// In the next frame, replaces the scene with the children of templates/scenes/<name>.yaml.
Task<> LoadScene(std::string name);
const std::string& ActiveSceneName();

/// The invisible parent of all top-level nodes, for searches and walks.
const Node& SceneRoot();

/// The first active component of a class in the scene, awake or not.
template <class T>
Ref<T> FindObjectOfType() {
    return SceneRoot().GetInChildren<T>();
}

template <class T>
std::vector<Ref<T>> FindObjectsOfType() {
    return SceneRoot().GetAllInChildren<T>();
}

/// The first active node of that name.
Ref<Node> FindNode(std::string_view name);

}  // namespace engine
