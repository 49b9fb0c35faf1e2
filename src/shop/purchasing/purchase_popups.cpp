/*
 * Connects the buttons of the two purchase popups: each popup has one that hides it, and the
 * failure popup has another that opens the support page.
 */
#include "shop/purchasing/purchase_popups.h"

#include "ui/popups/web_pages.h"

namespace Scripts {

REGISTER_CLASS(SuccessPurchase_Popup);
REGISTER_CLASS(FailPurchase_Popup);

void SuccessPurchase_Popup::Awake() { okButton->onClick.Add(this, &Popup::Hide); }

void FailPurchase_Popup::Awake() {
    exitButton->onClick.Add(this, &Popup::Hide);
    supportButton->onClick.Add(this, &FailPurchase_Popup::OnSupportButton);
}

void FailPurchase_Popup::OnSupportButton() const { WebPages::Open(supportAddress); }

}  // namespace Scripts
