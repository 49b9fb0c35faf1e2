#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/guard.h"

namespace Scripts {

/// Names of the flows that must not be disturbed by the refresh on focus gain. A name may be listed several times.
class FocusLockers {
public:
    void Add(std::string locker) { lockers.push_back(std::move(locker)); }
    /// Removes one entry, if there is any.
    void Remove(std::string_view locker);
    /// Adds the locker for as long as the guard lives. A guard from before Clear removes nothing.
    engine::Guard Hold(std::string locker);
    void Clear();

    bool IsEmpty() const { return lockers.empty(); }

private:
    std::vector<std::string> lockers;
    std::shared_ptr<bool> sinceClear = std::make_shared<bool>();
};

}  // namespace Scripts
