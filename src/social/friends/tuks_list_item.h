#pragma once

#include "core/records/players.h"
#include "ui/toolkit.h"

namespace Scripts {

class TuksList_Bubble;
class TuksList_Popup;

/// A row of the friends list. Tapping a friend's opens a bubble, from which their village is visited.
class TuksList_Item : public Component {
public:
    Ref<Image> icon;
    Ref<Label> username, starsCounter;
    Ref<Button> button;
    Ref<Image> background, dark;
    Sprite backSelf, backOther, darkSelf, darkOther;
    Ref<TuksList_Bubble> bubbleTemplate;
    FIELDS(icon, username, starsCounter, button, background, dark, backSelf, backOther, darkSelf, darkOther,
           bubbleTemplate)

    Hook<void(const Ref<TuksList_Item>&)> onClicked;

    /// The row can be used at once; the task ends when its picture has loaded.
    Task<> Setup(const PublicInventory& player, bool isSelf, Ref<TuksList_Popup> owner);
    void SetupGuest();
    void HideBubble();

protected:
    void Awake() override { button->onClick.Add(this, &TuksList_Item::OnClicked); }

private:
    void SetupUser(bool isSelf, int stars, const PublicUserInfo& player);
    void OnClicked();
    Task<> OnVisitClicked();

    /// The id is empty on the player's own row.
    PublicUserInfo user;
    Ref<TuksList_Bubble> _bubble;
    Ref<TuksList_Popup> tuksList_Popup;
};

}  // namespace Scripts
