#pragma once

#include <functional>
#include <utility>

namespace engine {

/// Runs an action when its scope ends, however it ends. If the action meets a destroyed object, there was nothing left
/// to release and it stops quietly; any other failure is logged.
class [[nodiscard]] Guard {
public:
    Guard() = default;
    explicit Guard(std::function<void()> action) : action(std::move(action)) {}
    Guard(Guard&& other) noexcept : action(std::exchange(other.action, nullptr)) {}
    Guard& operator=(Guard&& other) noexcept;
    ~Guard() { Release(); }

    /// Runs the action now instead of at the end of the scope.
    void Release() noexcept;

    /// Forgets the action.
    void Dismiss() { action = nullptr; }

private:
    std::function<void()> action;
};

inline Guard Finally(std::function<void()> action) { return Guard(std::move(action)); }

/// Sets a flag for as long as the guard lives.
inline Guard Hold(bool& flag) {
    flag = true;
    return Guard([&flag] { flag = false; });
}

/// Counts one more for as long as the guard lives.
inline Guard Hold(int& counter) {
    ++counter;
    return Guard([&counter] { --counter; });
}

}  // namespace engine
