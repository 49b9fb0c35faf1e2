/*
 * Keeps a list of locker names that may repeat, each entry removed by name or by a guard.
 */
#include "backend/state/focus_lockers.h"

#include <algorithm>

namespace Scripts {

void FocusLockers::Remove(std::string_view locker) {
    if (const auto entry = std::ranges::find(lockers, locker); entry != lockers.end()) lockers.erase(entry);
}

engine::Guard FocusLockers::Hold(std::string locker) {
    Add(locker);
    // Clear replaces the token, expiring this pointer.
    return engine::Finally([this, locker, listed = std::weak_ptr(sinceClear)] {
        if (!listed.expired()) Remove(locker);
    });
}

void FocusLockers::Clear() {
    lockers.clear();
    sinceClear = std::make_shared<bool>();
}

}  // namespace Scripts
