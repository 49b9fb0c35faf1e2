#pragma once

#include <functional>
#include <string>

#include "platform/sandbox/sandbox_api.h"
#include "platform/sheet.h"

namespace platform {

struct AccountSheetHandlers {
    std::function<void(const std::string& accountId)> onChosen;
    std::function<void()> onCancelled;
    SandboxApi::OnError onError;
};

/// Shows `sheet` with one row for each of the local server's test accounts, named "Account_<id>", and "Cancel".
void OfferTestAccounts(SandboxApi& api, Sheet sheet, AccountSheetHandlers handlers);

}  // namespace platform
