#pragma once

#include <functional>
#include <string>

namespace platform {

struct DialogButton {
    std::string label;
    std::function<void()> onClick;
};

/// The system's own two-button question. It takes the focus from the game until one button has been chosen.
class SystemDialog {
public:
    virtual ~SystemDialog() = default;

    virtual void Show(std::string title, std::string message, DialogButton positive, DialogButton negative) = 0;
};

}  // namespace platform
