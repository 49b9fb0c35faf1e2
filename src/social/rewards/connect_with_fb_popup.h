#pragma once

#include "ui/popups/popup.h"

namespace Scripts {

/// Invites a guest to connect to Facebook. Success logs the whole game in again; anything else leaves it open.
class ConnectWithFB_Popup : public Popup {
public:
    Ref<Button> exitButton, connectButton;
    Ref<Node> freeSpinsTip;
    FIELDS_AFTER(Popup, exitButton, connectButton, freeSpinsTip)

    static Ref<ConnectWithFB_Popup> Initialize(Callback onHideComplete = {}) {
        return CreateWithCallback<ConnectWithFB_Popup>(std::move(onHideComplete));
    }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Connect();
    void Finaly();
};

}  // namespace Scripts
