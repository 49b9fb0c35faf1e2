#pragma once

#include "ui/toolkit.h"
#include "ui/widgets/ui_widget.h"
#include "ui/widgets/widget.h"

namespace Scripts {

/// The banner that tells the player of an attack or a raid on their village, once nothing else has their attention.
class Notification_Widget : public Widget {
public:
    InGameSoundSource notificationSoundKey{"sfx_common_notification"};
    Ref<Image> icon;
    Ref<Label> text;
    /// Of the other player's name.
    Color color1;
    Vec2 shownPosition{0}, hidedPosition{0};
    /// The delay of the way out is the time to read.
    TweenTransition showTransittion, hideTransittion;
    TweenTransition shakeTransittion;
    float shakePower = 50;
    std::vector<UIWidget> widgetsTo_NOT_Shake;
    FIELDS(notificationSoundKey, icon, text, color1, shownPosition, hidedPosition, showTransittion, hideTransittion,
           shakeTransittion, shakePower, widgetsTo_NOT_Shake)

    /// Dropped while an earlier banner is waiting or sliding in. Once shown, news up to `timestamp` counts as seen.
    void Notificate(std::string textMessage, Task<Sprite> spriteTask, int timestamp);
    static bool CanShowNotify();

private:
    Task<> NotificateRoutine(std::string textMessage, Task<Sprite> spriteTask, int timestamp);
    Task<> AtackAndRaidWaiter();
    void ShakeInterface() const;

    Task<> notificateTask;
};

}  // namespace Scripts
