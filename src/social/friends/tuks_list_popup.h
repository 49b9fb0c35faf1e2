#pragma once

#include "core/records/players.h"
#include "ui/popups/popup.h"

namespace engine {
class ScrollView;
}

namespace Scripts {

class TuksList_Item;

/// Ranks the player among their friends by stars, and leads to their villages.
class TuksList_Popup : public Popup {
public:
    /// Only what the counter says; no list is cut to it.
    static constexpr int MAX_FRIENDS = 180;

    Ref<Button> exitButton, inviteButton;
    Ref<Label> counter;
    Ref<Node> itemsContainer, emptyFriendsVariant;
    Ref<TuksList_Item> itemTemplate;
    FIELDS_AFTER(Popup, exitButton, inviteButton, counter, itemsContainer, emptyFriendsVariant, itemTemplate)

    // For the friends tutorial. The hooks are awaited: before the list makes way for the invite popup, and before it
    // hides. The event is raised once the list has grown in.
    static inline PerRun<Hook<Task<>()>> onInviteClick, onClose;
    static inline PerRun<Event<>> tutorialOnShow;

    /// As last fetched.
    static inline PerRun<std::vector<PublicInventory>> friends;

    static Ref<TuksList_Popup> Initialize(Callback onHideComplete = {});
    static Task<> FetchAndShow();

protected:
    void Awake() override;
    void OnEnable() override { KeepAtTop(); }
    Task<> OnShow() override;
    Task<> OnHide() override;

private:
    Task<> KeepAtTop();
    Task<> RefreshFriendsList();
    Ref<TuksList_Item> AddRow();
    void ClearFriends();
    void ONClicked(const Ref<TuksList_Item>& item);
    void Call(Vec2 value);
    void CloseBubble() const;
    Task<> Invite();

    std::vector<Ref<TuksList_Item>> usedItems;
    Ref<ScrollView> scroll;
    /// The row that was tapped last.
    Ref<TuksList_Item> _cachedItem;
    float _prevScrollValue = -100;
};

}  // namespace Scripts
