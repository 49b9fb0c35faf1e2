#pragma once

#include <string>

namespace platform {

/// Lets the user hand a text to another app.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    virtual void Share(std::string text, std::string chooserTitle) = 0;
};

}  // namespace platform
