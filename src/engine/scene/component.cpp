/*
 * Turns changes of the enabled flag and of the node's activity into Awake, OnEnable and OnDisable
 * calls.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    Synchronise();
}

void Component::Synchronise() {
    const auto isInScene = [this] { return !isDying && node && node->IsActiveInHierarchy(); };
    if (!isAwake && isInScene()) {
        isAwake = true;
        RunLogged([this] { Awake(); });
    }
    // Evaluated after Awake, which may itself have disabled the component or deactivated its node.
    const bool shouldRun = isEnabled && isInScene();
    if (shouldRun == isRunning) return;
    // Stored before the callback, so a nested Synchronise compares with the new state.
    isRunning = shouldRun;
    if (isRunning) World::Current().Schedule(*this);
    RunLogged([this] { isRunning ? OnEnable() : OnDisable(); });
}

}  // namespace engine
