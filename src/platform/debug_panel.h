#pragma once

#include <functional>
#include <string>

namespace platform {

/// The on-device panel of diagnostic options. It lists what it is given by category, in the order of adding.
class DebugPanel {
public:
    virtual ~DebugPanel() = default;

    /// From now on the user can open it. Later calls change nothing.
    virtual void Initialize() = 0;
    virtual void Hide() = 0;

    virtual void AddAction(std::string category, std::string name, std::function<void()> action) = 0;
    virtual void AddNumber(std::string category, std::string name, std::function<int()> get,
                           std::function<void(int)> set) = 0;
    /// A row of the system information.
    virtual void AddInfo(std::string category, std::string title, std::string value) = 0;
};

}  // namespace platform
