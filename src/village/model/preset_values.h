#pragma once

#include <vector>

namespace Scripts {

/// The state of a village's buildings, by building number.
struct PresetValues {
    std::vector<int> buildingsLevels;
    std::vector<bool> buildingsBroken;
};

}  // namespace Scripts
