#pragma once

#include "platform/address_opener.h"
#include "platform/clipboard.h"

namespace platform {

/// Opens pages in the user's default browser.
class BrowserOpener final : public AddressOpener {
    bool Show(const std::string& url) override;
};

/// Works while the game's window is open.
class DesktopClipboard final : public Clipboard {
public:
    void SetText(const std::string& text) override;
};

}  // namespace platform
