/*
 * Two popups that tell the player how a purchase ended. Each is made through its static
 * Initialize, whose callback may be left empty, and connects its buttons in Awake.
 */
#pragma once

#include "ui/popups/popup.h"

namespace Scripts {

class SuccessPurchase_Popup : public Popup {
public:
    Ref<Button> okButton;
    FIELDS_AFTER(Popup, okButton)

    static Ref<SuccessPurchase_Popup> Initialize(Callback onHideComplete = {}) {
        return CreateWithCallback<SuccessPurchase_Popup>(std::move(onHideComplete));
    }

protected:
    void Awake() override;
};

/// Shown by whoever started the purchase.
class FailPurchase_Popup : public Popup {
public:
    Ref<Button> exitButton;
    Ref<Button> supportButton;
    // Goes to WebPages::Open as it stands when the support button is clicked.
    std::string supportAddress;
    FIELDS_AFTER(Popup, exitButton, supportButton, supportAddress)

    static Ref<FailPurchase_Popup> Initialize(Callback onHideComplete = {}) {
        return CreateWithCallback<FailPurchase_Popup>(std::move(onHideComplete));
    }

    void OnSupportButton() const;

protected:
    void Awake() override;
};

}  // namespace Scripts
