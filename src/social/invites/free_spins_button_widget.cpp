#include "backend/login/auth_data.h"
#include "backend/request_manager.h"
#include "slots/slot_machine_widget.h"
#include "social/invites/invite_tuks_popup.h"
#include "social/rewards/connect_with_fb_popup.h"
#include "ui/widgets/widget.h"

namespace Scripts {

namespace {

/// Beside the slot machine: leads to the invites, or a guest to connecting first.
class FreeSpinsButton_Widget : public Widget {
    void Awake() override { node->GetInChildren<Button>()->onClick.Add(this, OnClick); }

    static void OnClick() {
        if (SlotMachine_Widget::Find()->IsSpinning()) return;
        if (RequestManager::authData->UseFacebook()) {
            InviteTuks_Popup::Initialize()->Show();
        } else {
            ConnectWithFB_Popup::Initialize()->Show();
        }
    }
};

}  // namespace

REGISTER_CLASS(FreeSpinsButton_Widget);

}  // namespace Scripts
