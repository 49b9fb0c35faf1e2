#pragma once

#include "core/singleton/singleton.h"

namespace Scripts {

/// Hands out instances of templates and takes them back for reuse. It goes with the scene, like all it has parked.
class DynamicPool : public Singleton<DynamicPool> {
public:
    /// An active instance, at the top level or else at the parent's origin, unrotated and unscaled.
    Ref<Node> Get(const Ref<Node>& source, const Ref<Node>& parent = nullptr);

    template <std::derived_from<Component> T>
    Ref<T> Get(const Ref<T>& source, const Ref<Node>& parent = nullptr) {
        return Get(source->node, parent)->template Get<T>();
    }

    /// Takes an instance back, by its node or a component on it. One that has been destroyed is ignored.
    void Return(const Ref<Object>& instance);
    void Return(const Ref<Object>& instance, float delay);

private:
    struct Entry {
        Ref<Node> source;
        Ref<Node> instance;
    };

    Ref<Node> TakeParked(const Ref<Node>& source);

    std::vector<Entry> parked;
    std::vector<Entry> handedOut;
    std::unordered_map<const Object*, int> instancesMade;
};

}  // namespace Scripts
