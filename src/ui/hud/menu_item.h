#pragma once

#include "core/records/enums.h"
#include "ui/toolkit.h"

namespace Scripts {

/// An entry of the side menu. A trigger on its button decides what it does.
class Menu_Item : public Component {
public:
    MenuItemType itemType{};
    Ref<Image> iconImage;
    Ref<Label> itemText;
    Ref<Button> button;
    Sprite enableIcon;
    Sprite disableIcon;
    bool isEnable = true;
    Ref<Label> notificationsText;
    FIELDS(itemType, iconImage, itemText, button, enableIcon, disableIcon, isEnable, notificationsText)

    void SetEnableItem();
    /// Greys the entry and marks it as coming soon.
    void SetDisableItem();

    void SetUpNotifictions(int number);
    int GetNotificationsCount() const { return notificationsCount; }

protected:
    void Start() override { isEnable ? SetEnableItem() : SetDisableItem(); }

private:
    int notificationsCount = 0;
};

}  // namespace Scripts
