#pragma once

#include "ui/popups/popup.h"

namespace Scripts {

/// Asks for the player's consent. The only way to close it is to give that.
class PrivacyPolicy_Popup : public Popup {
public:
    Ref<Button> confirmButton;
    /// These open what is being agreed to.
    Ref<Button> privacyPolicyButton;
    Ref<Button> termsAndConditionsButton;
    FIELDS_AFTER(Popup, confirmButton, privacyPolicyButton, termsAndConditionsButton)

    static Ref<PrivacyPolicy_Popup> Initialize(Callback onHideComplete = {});

protected:
    void Awake() override;
};

}  // namespace Scripts
