#pragma once

#include <string>

namespace platform {

/// Shows web pages outside the game.
class AddressOpener {
public:
    virtual ~AddressOpener() = default;

    /// False when the page could not be shown. Anything but an http or https address is refused, since other schemes
    /// start programs and open files.
    bool Open(const std::string& url);

protected:
    virtual bool Show(const std::string& url) = 0;
};

}  // namespace platform
