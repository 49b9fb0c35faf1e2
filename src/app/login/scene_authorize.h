#pragma once

#include "core/prelude.h"
#include "engine/controls/button.h"

namespace Scripts {

/// The login scene: asks for consent, offers the ways to log in, and starts the authorisation chain.
class SceneAuthorize : public Component {
public:
    Ref<Node> buttonGroupIOS;
    Ref<Node> buttonGroupAndroid;
    Ref<Button> guestButtonIOS;
    Ref<Button> facebookButtonIOS;
    Ref<Button> appleIDButton;
    Ref<Button> appleQuickButton;
    Ref<Button> guestButtonAndroid;
    Ref<Button> facebookButtonAndroid;
    /// The badges that promise spins for connecting.
    Ref<Node> freeSpinsFbRewardIOS;
    Ref<Node> freeSpinsFbRewardAndroid;
    /// Takes the buttons' place while a login runs.
    Ref<Node> fakeBar;
    bool alwaysShowPrivacyPolicyPopup = false;
    FIELDS(buttonGroupIOS, buttonGroupAndroid, guestButtonIOS, facebookButtonIOS, appleIDButton, appleQuickButton,
           guestButtonAndroid, facebookButtonAndroid, freeSpinsFbRewardIOS, freeSpinsFbRewardAndroid, fakeBar,
           alwaysShowPrivacyPolicyPopup)

    void LockButtons();
    void UnlockButtons();

protected:
    void Awake() override;
    void Start() override { OfferLogin(); }
    void LateUpdate() override;

private:
    Task<> OfferLogin();
    Task<> CheckPrivacyPolicyPopup();
    void SetButtonListeners();
    void SetButtonListenersIos();
    void TryFacebookAutoLogin();
    void StartLoginFacebook(const std::string& place);
    void ShowGuestPopup();
    void Authorize();

    /// For the services that outlive this scene: does nothing once it has gone.
    std::function<void()> WhileAlive(void (SceneAuthorize::*method)());

    Ref<Node> buttonGroup;
};

}  // namespace Scripts
