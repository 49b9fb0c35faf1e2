#pragma once

#include <functional>
#include <utility>

namespace engine {

namespace detail {
void AtEndOfRun(std::function<void()> reset);
void ResetRunState();
}  // namespace detail

/// A static variable that starts afresh with every run of the game, so that a test can quit and start again in one
/// process. It is value-initialised on first use: `static inline PerRun<bool> IsShowing;`, then `*IsShowing = true`.
template <class T>
class PerRun {
public:
    constexpr PerRun() = default;
    PerRun(const PerRun&) = delete;
    PerRun& operator=(const PerRun&) = delete;

    T& operator*() {
        if (!value) {
            value = new T();
            detail::AtEndOfRun([this] { delete std::exchange(value, nullptr); });
        }
        return *value;
    }
    T* operator->() { return &**this; }

private:
    T* value = nullptr;
};

}  // namespace engine
