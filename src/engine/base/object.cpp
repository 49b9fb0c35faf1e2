/*
 * Ends an object's tasks and its Refs together, by clearing the anchor that those Refs share, and
 * derives readable class names from type information.
 */
#include "engine/base/object.h"

#include <boost/core/demangle.hpp>
#include <unordered_map>

#include "engine/tasks/task.h"

namespace engine {

Object::~Object() { Expire(); }

const std::string& Object::ClassName() const { return ClassNameOf(typeid(*this)); }

void Object::CancelTasks() {
    if (runningFlows > 0) detail::Flow::CancelOwnedBy(this);
}

void Object::Expire() {
    // Cancelled tasks may let go of the last pointer to this object, so it is held until the
    // anchor is cleared. In the destructor the lock yields null. Tasks are refused before they are
    // cancelled, so none can start while the others unwind.
    const auto keepAlive = weak_from_this().lock();
    RefuseTasks();
    CancelTasks();
    anchor->object = nullptr;
}

const std::string& ClassNameOf(const std::type_info& type) {
    static std::unordered_map<const std::type_info*, std::string> names;
    auto& name = names[&type];
    if (name.empty()) {
        name = boost::core::demangle(type.name());
        // Searches backwards from the template arguments, so `engine::Ref<engine::Node>` becomes
        // `Ref<engine::Node>`.
        const auto scope = name.rfind("::", name.find('<'));
        if (scope != std::string::npos) name.erase(0, scope + 2);
    }
    return name;
}

}  // namespace engine
