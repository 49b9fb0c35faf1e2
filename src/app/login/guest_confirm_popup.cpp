/*
 * Ties the two buttons to the callbacks of one showing. Setup drops the handlers of an earlier
 * showing before adding new ones, so a popup that is used again does not answer twice.
 */
#include "app/login/guest_confirm_popup.h"

namespace Scripts {

REGISTER_CLASS(GuestConfirm_Popup);

void GuestConfirm_Popup::Setup(std::function<void()> connectFB, std::function<void()> guest) {
    ForgetCallbacks();
    connectButton->onClick.Add(this, [this, connectFB = std::move(connectFB)] { Answer(connectFB); });
    continueAsGuestButton->onClick.Add(this, [this, guest = std::move(guest)] { Answer(guest); });
}

void GuestConfirm_Popup::Answer(const std::function<void()>& chosen) {
    ForgetCallbacks();
    Hide();
    chosen();
}

void GuestConfirm_Popup::ForgetCallbacks() const {
    connectButton->onClick.RemoveAll(this);
    continueAsGuestButton->onClick.RemoveAll(this);
}

}  // namespace Scripts
