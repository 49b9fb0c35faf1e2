#pragma once

#include <algorithm>
#include <vector>

namespace Scripts {

/// The entry of a per-location list, whose last entry also serves every later location. Null for an empty list.
template <class T>
const T* EntryForLocation(const std::vector<T>& entries, int location) {
    return entries.empty() ? nullptr : &entries[std::clamp(location, 0, static_cast<int>(entries.size()) - 1)];
}

}  // namespace Scripts
