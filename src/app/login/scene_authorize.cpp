/*
 * Runs the login screen up to the point where the authorisation chain takes over. Start runs
 * OfferLogin, which settles consent, connects the buttons, and then either repeats a Facebook
 * login or shows the buttons. The Apple, Facebook and guest routes are all handed Authorize as the
 * step to take on success. Both button groups stay hidden until UnlockButtons, so nothing can be
 * pressed before consent is settled.
 */
#include "app/login/scene_authorize.h"

#include "app/login/authorization_chain.h"
#include "app/login/guest_confirm_popup.h"
#include "backend/facebook/facebook_manager.h"
#include "backend/login/apple_login_manager.h"
#include "backend/login/auth_data.h"
#include "backend/login/login_keys.h"
#include "backend/request_manager.h"
#include "core/analytics/analytics_collector.h"
#include "core/logging/logger.h"
#include "platform/debug_panel.h"
#include "platform/device.h"
#include "platform/link_service.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "social/invites/dynamic_links_manager.h"
#include "ui/popups/privacy_policy_popup.h"

namespace Scripts {

REGISTER_CLASS(SceneAuthorize);

namespace {

constexpr auto kPrivacyConsentKey = "isAcceptPrivacyPolicy";

bool IsIos() { return platform::Current().device->kind == platform::DeviceKind::IOS; }

bool WasLastLoginFacebook() { return platform::Current().preferences->GetInt(kIsFacebookKey) == 1; }

Task<> CheckAppTrackingTransparency() {
    if (!IsIos()) Logger::Log("CheckAppTrackingTransparency is skipped: the platform is not iOS");
    return {};
}

void OnDynamicLink(const std::string& link) {
    // An empty result leaves the token of an earlier link in place instead of clearing it.
    if (auto token = DynamicLinksManager::GetParameter(link, 1); !token.empty()) {
        *AuthorizationChain::deepLinkToken = std::move(token);
    }
}

}  // namespace

void SceneAuthorize::Awake() {
    Time::SetTargetFrameRate(60);
    *RequestManager::authorized = false;
    buttonGroupIOS->SetActive(false);
    buttonGroupAndroid->SetActive(false);
    // Both groups are off by now; the one chosen here is what LockButtons and UnlockButtons switch
    // from then on.
    buttonGroup = IsIos() ? buttonGroupIOS : buttonGroupAndroid;
    // Without a stored record both badges keep the state they have in the scene.
    if (const auto record = AuthData::Load()) {
        freeSpinsFbRewardIOS->SetActive(!record->UseFacebook());
        freeSpinsFbRewardAndroid->SetActive(!record->UseFacebook());
    }
}

Task<> SceneAuthorize::OfferLogin() {
    platform::Current().debugPanel->Initialize();
    co_await AuthorizationChain::RunStep("CheckAppTrackingTransparency", CheckAppTrackingTransparency);
    co_await AuthorizationChain::RunStep("CheckPrivacyPolicyPopup", [this] { return CheckPrivacyPolicyPopup(); });
    SetButtonListeners();
    // Comes after the listeners are set, because it may show the buttons at once.
    TryFacebookAutoLogin();
}

Task<> SceneAuthorize::CheckPrivacyPolicyPopup() {
    auto& preferences = *platform::Current().preferences;
    // The scene's flag overrides a stored consent, so the popup then comes up on each visit.
    if (preferences.GetInt(kPrivacyConsentKey) != 0 && !alwaysShowPrivacyPolicyPopup) co_return;
    co_await PrivacyPolicy_Popup::Initialize(nullptr)->TaskToRun();
    // Stored only once the popup's task has finished, so a game closed while the popup is up asks
    // again next time.
    preferences.SetInt(kPrivacyConsentKey, 1);
}

void SceneAuthorize::SetButtonListeners() {
    (IsIos() ? guestButtonIOS : guestButtonAndroid)->onClick.Add(this, &SceneAuthorize::ShowGuestPopup);
    (IsIos() ? facebookButtonIOS : facebookButtonAndroid)->onClick.Add(this, [this] {
        StartLoginFacebook("SceneAuthorize");
    });
    platform::Current().links->Listen(OnDynamicLink);
    if (IsIos()) SetButtonListenersIos();
}

void SceneAuthorize::SetButtonListenersIos() {
    const auto apple = node->Get<AppleLoginManager>();
    const auto authorize = WhileAlive(&SceneAuthorize::Authorize);
    apple->Init();
    appleIDButton->onClick.Add(this, [apple, authorize] { apple->SignInWithApple(authorize, nullptr); });
    appleQuickButton->onClick.Add(this, [apple, authorize] { apple->AttemptQuickLogin(authorize); });
}

void SceneAuthorize::TryFacebookAutoLogin() {
    // The automatic login starts with the buttons still hidden. If the player cancels it,
    // UnlockButtons arrives as the cancel callback and offers the other ways in.
    if (WasLastLoginFacebook()) {
        StartLoginFacebook("SceneAuthorize");
    } else {
        UnlockButtons();
    }
}

void SceneAuthorize::StartLoginFacebook(const std::string& place) {
    // Only a player whose last login was not by Facebook counts as beginning one, which keeps the
    // automatic repeat out of the analytics.
    if (!WasLastLoginFacebook()) {
        AnalyticsCollector::Instance().SendEvent(EventType::action,
                                                 {{"name", "facebookLogin"}, {"status", "begin"}, {"source", place}});
    }
    FacebookManager::Instance().StartLoginFacebook(WhileAlive(&SceneAuthorize::LockButtons),
                                                   WhileAlive(&SceneAuthorize::Authorize),
                                                   WhileAlive(&SceneAuthorize::UnlockButtons));
}

void SceneAuthorize::ShowGuestPopup() {
    const auto popup = Popup::Create<GuestConfirm_Popup>();
    popup->Setup([self = Ref(this)] { self->StartLoginFacebook("GuestPopup"); },
                 WhileAlive(&SceneAuthorize::Authorize));
    popup->Show();
}

void SceneAuthorize::Authorize() { AuthorizationChain::AuthorizeTask(this); }

void SceneAuthorize::LockButtons() {
    buttonGroup->SetActive(false);
    fakeBar->SetActive(true);
}

void SceneAuthorize::UnlockButtons() {
    buttonGroup->SetActive(true);
    fakeBar->SetActive(false);
}

// Apple may disown the stored identity while the buttons are up.
void SceneAuthorize::LateUpdate() {
    // Checked again each frame, so that exactly one of the two Apple buttons is active; the guest
    // button on iOS comes and goes with the full sign-in button.
    const bool isSignedInWithApple = AppleLoginManager::isLoggedIn();
    appleQuickButton->node->SetActive(isSignedInWithApple);
    appleIDButton->node->SetActive(!isSignedInWithApple);
    guestButtonIOS->node->SetActive(!isSignedInWithApple);
}

std::function<void()> SceneAuthorize::WhileAlive(void (SceneAuthorize::*method)()) {
    // The Ref tests false once the scene is destroyed, where a captured `this` would dangle. The
    // method is stored as a member pointer and called on the scene only after that test.
    return [self = Ref(this), method] {
        if (self) std::invoke(method, *self);
    };
}

}  // namespace Scripts
