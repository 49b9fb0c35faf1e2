#pragma once

#include "core/prelude.h"

namespace Scripts {

/// A template's named parts. `_pointers` lists nodes; each is found by its name, as a `Node` or as the exact class of
/// any component on it. The pointer's own node goes by "this".
class ItemPointer : public Component {
public:
    std::vector<Ref<Node>> _pointers;
    FIELDS(_pointers)

    /// Builds the registry anew. Throws when two listed nodes share a name.
    void Init();

    /// Empty, with a logged error, when there is no such part.
    template <class T>
    Ref<T> GetPointer(const std::string& name) {
        return Find(name, ClassNameOf<T>()).template As<T>();
    }

    /// Keyed by the part's name followed by its class name.
    std::unordered_map<std::string, Ref<Object>> pointers;

protected:
    void Awake() override { Init(); }

private:
    void Register(const std::string& name, const Ref<Object>& part);
    Ref<Object> Find(const std::string& name, const std::string& className);
};

}  // namespace Scripts
