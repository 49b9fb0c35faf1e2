/*
 * Wires up the consent popup's buttons: confirming hides it, while the two page buttons only open
 * their address, so the popup is still there to be confirmed after reading.
 */
#include "ui/popups/privacy_policy_popup.h"

#include "ui/popups/web_pages.h"

namespace Scripts {

REGISTER_CLASS(PrivacyPolicy_Popup);

Ref<PrivacyPolicy_Popup> PrivacyPolicy_Popup::Initialize(Callback onHideComplete) {
    return CreateWithCallback<PrivacyPolicy_Popup>(std::move(onHideComplete));
}

void PrivacyPolicy_Popup::Awake() {
    confirmButton->onClick.Add(this, &Popup::Hide);
    WebPages::Link(privacyPolicyButton, WebPages::Get().privacyPolicyLink);
    WebPages::Link(termsAndConditionsButton, WebPages::Get().termsAndConditionsLink);
}

}  // namespace Scripts
