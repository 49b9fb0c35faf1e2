/*
 * Fills a popup with the spins and coins of a login or tutorial reward. Initialize sets the labels
 * at creation, before the caller can show the popup.
 */
#include "social/rewards/login_fb_popup.h"

#include "core/format/int_extension.h"
#include "core/state/game_params.h"
#include "platform/preferences.h"
#include "platform/services.h"

namespace Scripts {

REGISTER_CLASS(LoginFB_Popup);

Ref<LoginFB_Popup> LoginFB_Popup::Initialize(Callback onHideComplete) {
    const auto popup = CreateWithCallback<LoginFB_Popup>(std::move(onHideComplete));
    popup->Init();
    return popup;
}

void LoginFB_Popup::Init() {
    const auto& parameters = GameParams::Instance();
    // Reading the flag also clears it, so a second popup announces the Facebook reward unless the
    // flag is set again.
    const auto& reward = std::exchange(*IsJustFinishTutorial, false) ? parameters.TUTORIALS_GUEST_REWARDS
                                                                     : parameters.TUTORIALS_FACEBOOK_REWARDS;
    spinsRewardText->SetText(fmt::format("{} free spins!", reward.spins));
    coinsRewardText->SetText(IntExtension::GetCoinsFormated(reward.coins) + " free coins!");
}

Task<> LoginFB_Popup::OnShow() {
    // Reset on showing, so a popup that is created but not shown leaves the preference alone.
    platform::Current().preferences->SetInt(RELOGIN_KEY, 0);
    return Popup::OnShow();
}

}  // namespace Scripts
