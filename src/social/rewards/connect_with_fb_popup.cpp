/*
 * Runs a Facebook login from a popup. The connect button reports the attempt and starts the login,
 * whose success hides the popup and then starts a relogin.
 */
#include "social/rewards/connect_with_fb_popup.h"

#include "backend/facebook/facebook_manager.h"
#include "backend/login/auth_data.h"
#include "backend/request_manager.h"
#include "core/analytics/analytics_collector.h"

namespace Scripts {

REGISTER_CLASS(ConnectWithFB_Popup);

void ConnectWithFB_Popup::Awake() {
    exitButton->onClick.Add(this, &Popup::Hide);
    connectButton->onClick.Add(this, &ConnectWithFB_Popup::Connect);
}

// Without stored data a default AuthData answers instead.
void ConnectWithFB_Popup::OnEnable() { freeSpinsTip->SetActive(!AuthData::Load().value_or(AuthData()).UseFacebook()); }

void ConnectWithFB_Popup::Connect() {
    AnalyticsCollector::Instance().SendEvent(
        EventType::action, {{"name", "facebookLogin"}, {"status", "begin"}, {"source", "ConnectWithFB_Popup"}});
    const auto onSuccess = [self = Ref(this)] {
        // The login may end after the popup is gone, so the handle is tested before use.
        if (self) self->Finaly();
    };
    FacebookManager::Instance().StartLoginFacebook({}, onSuccess, {});
}

void ConnectWithFB_Popup::Finaly() {
    Hide();
    RequestManager::Relogin(true, true);
}

}  // namespace Scripts
