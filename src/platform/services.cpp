/*
 * Keeps one process-wide pointer to the services in use, which installations set and put back like
 * a stack.
 */
#include "platform/services.h"

#include <stdexcept>
#include <utility>

#include "platform/http.h"
#include "platform/mailbox.h"
#include "platform/preferences.h"
#include "platform/web_socket.h"

namespace platform {
namespace {

Services* currentServices = nullptr;

}  // namespace

// Preferences come last, so that changes made by the callbacks of this poll are stored in the same
// call.
void Services::Poll() const {
    if (http) http->Poll();
    if (webSockets) webSockets->Poll();
    if (mailbox) mailbox->Poll();
    if (preferences) preferences->Save();
}

Services& Current() {
    if (!currentServices) throw std::logic_error("No platform services are installed");
    return *currentServices;
}

// The address taken is that of the member, which is declared before previous and so is complete by
// then; the parameter of the same name has been moved from.
Installation::Installation(Services services)
    : services(std::move(services)), previous(std::exchange(currentServices, &this->services)) {}

// Nested installations must end in reverse order. Ending the outer one first would let the inner
// one bring back a pointer to destroyed services.
Installation::~Installation() { currentServices = previous; }

}  // namespace platform
