/*
 * Opens addresses through the platform's opener, directly or from a button's click; one that
 * cannot be opened only leaves a warning in the log.
 */
#include "ui/popups/web_pages.h"

#include "platform/address_opener.h"
#include "platform/services.h"

namespace Scripts {

REGISTER_CLASS(WebPages);

void WebPages::Open(const std::string& address) {
    if (!platform::Current().opener->Open(address)) Log::Warning("Could not open " + address);
}

void WebPages::Link(const Ref<Button>& button, std::string address) {
    button->onClick.Add(button, [address = std::move(address)] { Open(address); });
}

}  // namespace Scripts
