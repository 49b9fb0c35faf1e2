#pragma once

#include <concepts>
#include <stdexcept>
#include <type_traits>

#include "engine/base/object.h"

namespace engine {

/// Thrown when a Ref is used although it is empty or its target has been destroyed.
struct DeadReference : std::logic_error {
    using logic_error::logic_error;
};

/// How one object refers to another. It owns nothing, tests false once the target is destroyed, and throws when used
/// then. `T` may be incomplete wherever the Ref is only stored, copied or tested, and may be an interface of an Object.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, const T*> && std::derived_from<U, Object>
    Ref(U* target) : anchor(target ? static_cast<const Object*>(target)->anchor : nullptr) {}

    template <class U>
        requires std::derived_from<U, Object> && std::convertible_to<U*, const T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const std::shared_ptr<U>& target) : Ref(target.get()) {}

    template <class U>
        requires std::same_as<T, Object> || std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : anchor(other.anchor) {}

    explicit operator bool() const { return Target() != nullptr; }

    /// The target, or null. Never keep the pointer across a wait or in a callback.
    T* Get() const {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(Target());
        } else {
            return dynamic_cast<T*>(Target());
        }
    }

    T* operator->() const {
        if (!*this) throw DeadReference((anchor ? "Use of a destroyed " : "Use of a missing ") + ClassNameOf<T>());
        return Get();
    }
    T& operator*() const { return *operator->(); }

    /// The same object as a `U`; empty when it is of another class.
    template <class U>
    Ref<U> As() const {
        Ref<U> result;
        if (dynamic_cast<U*>(Target())) result.anchor = anchor;
        return result;
    }

    Object* Target() const { return anchor ? anchor->object : nullptr; }

    /// Whether it ever referred to something, which tells a destroyed target from none.
    bool IsAssigned() const { return anchor != nullptr; }

    /// Points at another object, which the caller knows to be a `T`.
    void Rebind(Object& target) { anchor = target.anchor; }

    bool operator==(const Ref& other) const { return Target() == other.Target(); }

private:
    template <class>
    friend class Ref;

    std::shared_ptr<detail::Anchor> anchor;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine
