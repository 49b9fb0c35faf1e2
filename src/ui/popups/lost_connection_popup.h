#pragma once

#include "ui/popups/popup.h"

namespace Scripts {

/// Asks whether to try again after the server could not be reached.
class LostConnection_Popup : public Popup {
public:
    Ref<Button> retryButton;
    Ref<Button> breakButton;
    FIELDS_AFTER(Popup, retryButton, breakButton)

    static Ref<LostConnection_Popup> Initialize(Callback onHideComplete = {});

    /// True to retry: the first button pressed on this call's own popup, once that has hidden.
    static Task<bool> Ask();

protected:
    void Awake() override;

private:
    void Answer(bool wantsRetry);

    Completion<bool> result;
};

}  // namespace Scripts
