#pragma once

#include "core/state/user.h"
#include "ui/popups/popup.h"

namespace Scripts {

/// Announces what the server has paid for finishing the first tutorial, or for connecting to Facebook.
class LoginFB_Popup : public Popup {
public:
    static constexpr std::string_view RELOGIN_KEY = User::kReloginKey;
    /// Makes the next popup announce the tutorial's reward, and is cleared by it.
    static inline PerRun<bool> IsJustFinishTutorial;

    Ref<Button> okButton;
    Ref<Label> coinsRewardText, spinsRewardText;
    FIELDS_AFTER(Popup, okButton, coinsRewardText, spinsRewardText)

    static Ref<LoginFB_Popup> Initialize(Callback onHideComplete = {});

protected:
    void Awake() override { okButton->onClick.Add(this, &Popup::Hide); }
    Task<> OnShow() override;

private:
    void Init();
};

}  // namespace Scripts
