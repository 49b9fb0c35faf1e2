/*
 * Keeps instances in two lists, each entry pairing an instance with the source it was made from.
 * Get moves a parked entry of the same source to the handed-out list, or instantiates a new one.
 * Return moves it back, deactivated and parented to the pool's own node.
 */
#include "core/pool/dynamic_pool.h"

#include "core/extensions/component_extensions.h"
#include "core/logging/logger.h"

namespace Scripts {

REGISTER_CLASS(DynamicPool);

Ref<Node> DynamicPool::Get(const Ref<Node>& source, const Ref<Node>& parent) {
    auto instance = TakeParked(source);
    if (instance) {
        instance->SetParent(parent);
    } else {
        instance = Instantiate(source, parent);
        instance->name = fmt::format("{}({})", source->name, instancesMade[source.Target()]++);
    }
    if (parent) {
        instance->SetLocalPosition(Vec3(0));
        instance->SetLocalEuler(Vec3(0));
        instance->SetLocalScale(1);
    }
    // An instance destroyed while in use may never come back through Return, so its entry is
    // dropped here to keep the list from growing.
    std::erase_if(handedOut, [](const Entry& entry) { return !entry.instance; });
    handedOut.push_back({source, instance});
    instance->SetActive(true);
    return instance;
}

Ref<Node> DynamicPool::TakeParked(const Ref<Node>& source) {
    const auto oldest =
        std::ranges::find_if(parked, [&](const Entry& entry) { return entry.source == source && entry.instance; });
    if (oldest == parked.end()) return nullptr;
    auto instance = oldest->instance;
    parked.erase(oldest);
    return instance;
}

void DynamicPool::Return(const Ref<Object>& instance) {
    if (!instance) return;
    const auto component = instance.As<Component>();
    const auto returned = component ? component->node : instance.As<Node>();
    // Entries hold nodes, so a component is resolved to its node first. An instance returned twice
    // is no longer in this list, which keeps it from being parked twice.
    const auto found = std::ranges::find(handedOut, returned, &Entry::instance);
    if (found == handedOut.end()) {
        Logger::LogError(fmt::format("Has no component {} ({}) in pool!", returned->name, instance->ClassName()));
        return;
    }
    // Deactivating runs callbacks, which may use the pool themselves.
    const auto entry = *found;
    handedOut.erase(found);
    returned->SetActive(false);
    returned->SetParent(node);
    parked.push_back(entry);
}

void DynamicPool::Return(const Ref<Object>& instance, float delay) {
    ComponentExtensions::Wait(this, delay, [this, instance] { Return(instance); });
}

}  // namespace Scripts
