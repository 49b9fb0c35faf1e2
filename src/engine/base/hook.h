#pragma once

#include <functional>

#include "engine/base/ref.h"

namespace engine {

template <class Signature>
class Hook;

/// One replaceable callback, through which a lower layer reaches a higher one. It is unset once its owner is destroyed;
/// calling it unset does nothing and yields a default result (false, zero, a finished Task<>).
template <class Result, class... Args>
class Hook<Result(Args...)> {
public:
    /// With a null owner the callback lasts as long as the hook does.
    void Set(Ref<Object> newOwner, std::function<Result(Args...)> newCallback) {
        owner = std::move(newOwner);
        callback = std::move(newCallback);
    }

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Set(T* target, Method method) {
        Set(target, [target, method](Args... args) { return static_cast<Result>((target->*method)(args...)); });
    }

    void Clear() { Set(nullptr, nullptr); }

    explicit operator bool() const { return callback && (owner || !owner.IsAssigned()); }

    Result operator()(Args... args) const {
        if (!*this) return Result();
        const auto running = callback;
        return running(std::forward<Args>(args)...);
    }

private:
    Ref<Object> owner;
    std::function<Result(Args...)> callback;
};

}  // namespace engine
