#pragma once

#include <memory>
#include <string>
#include <typeinfo>

namespace engine {

class Object;

namespace detail {
class Flow;

/// What every Ref to one object shares; it outlives the object.
struct Anchor {
    Object* object;
};
}  // namespace detail

/// Something that can be referred to by a Ref and can own tasks, tweens and event subscriptions.
/// Objects are held by std::shared_ptr: a running member coroutine keeps its object's memory alive.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() : anchor(std::make_shared<detail::Anchor>(detail::Anchor{this})) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    bool IsAlive() const { return anchor->object != nullptr; }

    /// The name of the most derived class, without its namespace.
    const std::string& ClassName() const;

    /// Ends every running member coroutine: its wait throws Cancelled. The object itself lives on.
    void CancelTasks();

    /// From now on every member coroutine, and every flow that joins the object, starts cancelled, though the object
    /// lives on and Refs to it work. For what stays in view after whatever drove it has gone.
    void RefuseTasks() { acceptsFlows = false; }

    /// Cancels the object's tasks for good and makes every Ref to it test false.
    /// Nodes and components are ended with Destroy instead.
    void Expire();

private:
    template <class>
    friend class Ref;
    friend class detail::Flow;
    friend class World;

    std::shared_ptr<detail::Anchor> anchor;
    int runningFlows = 0;
    bool acceptsFlows = true;
};

const std::string& ClassNameOf(const std::type_info& type);

template <class T>
const std::string& ClassNameOf() {
    return ClassNameOf(typeid(T));
}

}  // namespace engine
