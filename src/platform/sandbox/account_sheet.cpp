/*
 * Asks the sandbox for its test accounts and shows them as choices in a sheet, with Cancel last. A
 * failed request goes to the caller's error handler instead.
 */
#include "platform/sandbox/account_sheet.h"

#include <nlohmann/json.hpp>

#include "platform/services.h"

namespace platform {

void OfferTestAccounts(SandboxApi& api, Sheet sheet, AccountSheetHandlers handlers) {
    // Owns its sheet and handlers, as the reply may come after this function has returned.
    const auto show = [sheet = std::move(sheet), handlers](const nlohmann::json& reply) {
        // Captures are const here, so the choices go into a copy.
        auto filled = sheet;
        for (const auto& account : reply.at("accounts")) {
            const auto id = account.at("id").get<std::string>();
            filled.choices.push_back({.name = "Account_" + id,
                                      .label = account.at("name").get<std::string>(),
                                      .onChosen = std::bind_front(handlers.onChosen, id)});
        }
        filled.choices.push_back({"Cancel", "Cancel", SheetChoice::Style::Dismiss, handlers.onCancelled});
        Current().sheets->Show(std::move(filled));
    };
    api.Get("/accounts", show, handlers.onError);
}

}  // namespace platform
