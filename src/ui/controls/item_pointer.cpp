/*
 * Builds a lookup from the listed nodes and their components, then answers typed requests from it.
 * Registration and search must form the key in the same way, name first and class name second.
 */
#include "ui/controls/item_pointer.h"

#include "core/logging/logger.h"

namespace Scripts {

REGISTER_CLASS(ItemPointer);

void ItemPointer::Init() {
    pointers.clear();
    for (const auto& part : _pointers) {
        const std::string name = part == node ? "this" : part->name;
        Register(name, part);
        for (const auto& component : part->Components()) Register(name, component);
    }
}

void ItemPointer::Register(const std::string& name, const Ref<Object>& part) {
    // An Image on a part named Icon is kept under "IconImage". Two components of one class on the
    // same node would share a key, so they throw here too.
    if (!pointers.emplace(name + part->ClassName(), part).second) {
        throw std::logic_error(fmt::format("{} has two parts named {}", node->name, name));
    }
}

Ref<Object> ItemPointer::Find(const std::string& name, const std::string& className) {
    // A row is often filled before it has ever been active.
    if (pointers.empty()) Init();
    if (const auto found = pointers.find(name + className); found != pointers.end()) return found->second;
    Logger::LogError(fmt::format("Has no pointer with name {} in item {}", name, node->name));
    return nullptr;
}

}  // namespace Scripts
