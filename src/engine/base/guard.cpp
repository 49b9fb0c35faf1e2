/*
 * Runs a guard's action at most once and lets no exception out.
 */
#include "engine/base/guard.h"

#include "engine/base/log.h"
#include "engine/base/ref.h"

namespace engine {

Guard& Guard::operator=(Guard&& other) noexcept {
    Release();
    action = std::exchange(other.action, nullptr);
    return *this;
}

void Guard::Release() noexcept {
    if (!action) return;
    try {
        // Emptied before the call, so a nested Release finds nothing to run.
        std::exchange(action, nullptr)();
    } catch (const DeadReference&) {
        return;
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

}  // namespace engine
