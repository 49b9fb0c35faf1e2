#pragma once

#include "core/records/players.h"
#include "ui/popups/popup.h"
#include "ui/toolkit.h"

namespace engine {
class ScrollView;
}

namespace Scripts {

class ItemPointer;

/// Lets the player pick another target during an attack: a friend, or somebody to take revenge on.
class AttackVariants_Popup : public Popup {
public:
    /// The friends, or the revenge list, which the random target heads.
    enum class SetupType { Attack, Revange };

    Ref<Button> exitButton, inviteFriendsButton;
    Ref<ScrollView> scrollRect;
    Ref<Node> itemsContainer, emptyFriendsRoot;
    Ref<Label> header;
    std::string attackFriendHeader, revangeHeader;
    /// The random target's button is the yellow one.
    Sprite redButtonSprite, yellowButtonSprite;
    /// A row, with the parts "Button", "ButtonText", "Username", "StarsCounter" and "Icon".
    Ref<ItemPointer> itemSource;
    FIELDS_AFTER(Popup, exitButton, inviteFriendsButton, scrollRect, itemsContainer, emptyFriendsRoot, header,
                 attackFriendHeader, revangeHeader, redButtonSprite, yellowButtonSprite, itemSource)

    static inline PerRun<bool> IsShowing;
    /// Hears the choice.
    Hook<void(const PublicInventory& player, bool random)> onClick;

    static Ref<AttackVariants_Popup> Initialize(Callback onHideComplete = {});
    /// Loads and shows a list. One that arrives after the popup has closed is dropped.
    Task<> SetupItems(SetupType setupType);

protected:
    void Start() override;
    void OnDestroy() override;
    Task<> OnShow() override;
    Task<> OnHide() override;

private:
    Task<std::vector<PublicInventory>> RequestList() const;
    /// Finishes when the row's picture is there.
    Task<> AddRow(const PublicInventory& user, bool random);
    void OnClick(const PublicInventory& user, bool random);

    std::vector<Ref<ItemPointer>> items;
    SetupType currentSetup = SetupType::Attack;
    CancellationSource opening;
};

}  // namespace Scripts
