#pragma once

#include "engine/base/ref.h"
#include "engine/data/fields.h"

namespace engine {

class Node;

/// Behaviour attached to a node. A callback that throws is logged, and the frame goes on.
class Component : public Object {
public:
    Ref<Node> node;

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);

    /// Enabled, on a node that is active in the scene.
    bool IsActiveAndEnabled() const { return isRunning; }

protected:
    /// Once, when the node first is active in the scene, even if the component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the component's first frame.
    virtual void Start() {}
    virtual void Update() {}
    /// After all updates, waits, tweens and animation of the frame.
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that woke. References into the dying tree still work.
    virtual void OnDestroy() {}

    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class World;

    /// Runs whichever of Awake, OnEnable and OnDisable is due.
    void Synchronise();

    bool isEnabled = true;
    bool isAwake = false;
    bool isStarted = false;
    bool isRunning = false;
    bool isScheduled = false;
    bool isDying = false;
};

}  // namespace engine
