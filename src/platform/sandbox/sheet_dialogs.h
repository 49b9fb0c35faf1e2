#pragma once

#include "platform/share_sheet.h"
#include "platform/system_dialog.h"

namespace platform {

/// Asks on a sheet named "System_Dialog", whose buttons are "Positive" and "Negative".
class SheetSystemDialog final : public SystemDialog {
public:
    void Show(std::string title, std::string message, DialogButton positive, DialogButton negative) override;
};

/// Offers the clipboard as the one place to share to, on a sheet named "Share_Sheet".
class ClipboardShareSheet final : public ShareSheet {
public:
    void Share(std::string text, std::string chooserTitle) override;
};

}  // namespace platform
