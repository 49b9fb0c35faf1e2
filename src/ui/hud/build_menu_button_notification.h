#pragma once

#include "ui/toolkit.h"

namespace Scripts {

/// The badge of the build button: how many upgrades the player can afford.
class BuildMenuButton_Notification : public Component {
public:
    Ref<Label> notificationsText;
    FIELDS(notificationsText)

    static inline PerRun<Hook<void(int count)>> SetNotification;

    void SetUpNotifictions(int notificationsNumber);

protected:
    void Awake() override { SetNotification->Set(this, &BuildMenuButton_Notification::SetUpNotifictions); }
};

}  // namespace Scripts
