#pragma once

#include "engine/controls/button.h"
#include "ui/popups/popup.h"

namespace Scripts {

/// Asks a player who chose to be a guest whether they would rather connect.
class GuestConfirm_Popup : public Popup {
public:
    Ref<Button> connectButton;
    Ref<Button> continueAsGuestButton;
    FIELDS_AFTER(Popup, connectButton, continueAsGuestButton)

    /// The first click hides the popup and runs its callback; later clicks of the same showing do nothing.
    void Setup(std::function<void()> connectFB, std::function<void()> guest);

private:
    void Answer(const std::function<void()>& chosen);
    void ForgetCallbacks() const;
};

}  // namespace Scripts
