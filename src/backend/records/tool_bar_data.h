#pragma once

#include <string>

namespace Scripts {

/// A server record that a button of the side toolbar stands for.
struct IToolBarData {
    virtual ~IToolBarData() = default;
    virtual std::string GetIdentifier() const = 0;
};

}  // namespace Scripts
