/*
 * Turns a press of either button into one awaited bool: the press completes `result` and starts
 * the hide, and Ask hands the answer over once the popup has hidden.
 */
#include "ui/popups/lost_connection_popup.h"

namespace Scripts {

REGISTER_CLASS(LostConnection_Popup);

Ref<LostConnection_Popup> LostConnection_Popup::Initialize(Callback onHideComplete) {
    const auto popup = CreateWithCallback<LostConnection_Popup>(std::move(onHideComplete));
    popup->result = {};
    return popup;
}

Task<bool> LostConnection_Popup::Ask() {
    const auto popup = Initialize();
    // Taken before the popup is shown, because afterwards the pooled instance may be initialized
    // again with a new `result`.
    const auto answer = popup->result;
    co_await popup->TaskToRun();
    co_return co_await answer;
}

void LostConnection_Popup::Awake() {
    retryButton->onClick.Add(this, [this] { Answer(true); });
    breakButton->onClick.Add(this, [this] { Answer(false); });
}

void LostConnection_Popup::Answer(bool wantsRetry) {
    result.Complete(wantsRetry);
    Hide();
}

}  // namespace Scripts
