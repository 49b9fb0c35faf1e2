/*
 * Ties menu buttons to the invite, friend list and gift popups. When a trigger switches on, it
 * returns the task that opens its popup.
 */
#include "backend/request_manager.h"
#include "social/friends/tuks_list_popup.h"
#include "social/gifts/gifts_popup.h"
#include "social/invites/invite_tuks_popup.h"
#include "ui/screens/ui_manager.h"
#include "ui/triggers/button_triggers.h"

namespace Scripts {

namespace {

class InviteTuks_Trigger : public MenuPopupTrigger {
    Task<> OnSwitch() override { return InviteTuks_Popup::Initialize()->Show(); }
};

class TuksList_Trigger : public MenuPopupTrigger {
    Task<> OnSwitch() override { return TuksList_Popup::FetchAndShow(); }
};

class Gifts_Trigger : public MenuPopupTrigger {
    // The overlay gets the whole chain of request and popup, not the request alone.
    Task<> OnSwitch() override { return UIManager::Instance().ShowLoading(FetchAndShow()); }

    static Task<> FetchAndShow() {
        // The popup is created after the reply, so a request that throws opens none.
        co_await RequestManager::Instance().GetGifts();
        co_await Gifts_Popup::Initialize()->Show();
    }
};

}  // namespace

REGISTER_CLASS(InviteTuks_Trigger);
REGISTER_CLASS(TuksList_Trigger);
REGISTER_CLASS(Gifts_Trigger);

}  // namespace Scripts
