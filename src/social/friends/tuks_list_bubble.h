#pragma once

#include "core/records/players.h"
#include "ui/toolkit.h"

namespace Scripts {

struct FriendVillage;

/// Opens over a friend's row, and runs the visit from its button to the return.
class TuksList_Bubble : public Component {
public:
    /// From the tap on the button until the visit's popup has hidden, or the visit has ended in any other way.
    static inline PerRun<bool> isVisitFriend;

    Ref<Label> username;
    Ref<Button> visitButton;
    TweenTransition showTransition, hideTransition;
    FIELDS(username, visitButton, showTransition, hideTransition)

    /// Awaited before the visit is shown.
    Hook<Task<>()> onVisitClicked;

    void Setup(PublicUserInfo player);
    /// Shrinks away, back into the pool.
    void Hide();

protected:
    void Awake() override { visitButton->onClick.Add(this, &TuksList_Bubble::OnVisitClicked); }

private:
    Task<> OnVisitClicked();
    static Task<FriendVillage> GetFriendVillage(PublicUserInfo player);
    static Task<> VisitFriend(Task<FriendVillage> villageLoading);

    PublicUserInfo host;
    bool isOpen = false;
};

}  // namespace Scripts
