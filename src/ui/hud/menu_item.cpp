/*
 * Switches a menu entry between its enabled and disabled look, and keeps the count shown on its
 * badge so that it can be read back.
 */
#include "ui/hud/menu_item.h"

#include <boost/algorithm/string/erase.hpp>

#include "ui/hud/badge.h"

namespace Scripts {

namespace {
constexpr const char* kSoonSuffix = " (soon)";
constexpr float kDisabledEntryGrey = 0xBE / 255.0f;
}  // namespace

REGISTER_CLASS(Menu_Item);

void Menu_Item::SetEnableItem() {
    iconImage->sprite = enableIcon;
    iconImage->saturation = 1;
    itemText->color = Color();
    // A text without the suffix passes through unchanged, so this also works on an entry that was
    // never disabled.
    itemText->SetText(boost::erase_all_copy(itemText->Text(), kSoonSuffix));
    button->interactable = true;
}

void Menu_Item::SetDisableItem() {
    iconImage->sprite = disableIcon ? disableIcon : enableIcon;
    // Without a disabled icon, the enabled one is drawn with its colour taken out.
    iconImage->saturation = disableIcon ? 1 : 0;
    itemText->color = {kDisabledEntryGrey, kDisabledEntryGrey, kDisabledEntryGrey};
    itemText->SetText(itemText->Text() + kSoonSuffix);
    button->interactable = false;
}

void Menu_Item::SetUpNotifictions(int number) {
    notificationsCount = number;
    ShowBadge(notificationsText, number);
}

}  // namespace Scripts
