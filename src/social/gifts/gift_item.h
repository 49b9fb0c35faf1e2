#pragma once

#include "backend/records/gifts.h"
#include "core/records/enums.h"
#include "ui/toolkit.h"

namespace Scripts {

class Gifts_Popup;
class TweenScaleButton;

/// A row of the gifts popup: a friend with the one thing to do about their gift, or the invitation that ends a page.
class GiftItem : public Component {
public:
    using StateType = GiftState;
    struct ButtonState {
        Sprite sprite;
        std::string text;
        /// Whether the button gives under the finger; it is heard either way.
        bool interactable = true;
        StateType type{};
        FIELDS(sprite, text, interactable, type)
    };

    Ref<Label> username, messageText, spinsCountText;
    Ref<Image> userIcon;
    Ref<Node> spinsContainer;
    Ref<Button> button;
    Ref<Image> buttonImage;
    Ref<Label> buttonText;
    Ref<TweenScaleButton> buttonBounce;
    std::vector<ButtonState> buttonStates;
    /// One for each state; {0} is the amount.
    std::vector<std::string> coinsMessageFormat, spinsMessageFormat, cardsMessageFormat;
    FIELDS(username, messageText, spinsCountText, userIcon, spinsContainer, button, buttonImage, buttonText,
           buttonBounce, buttonStates, coinsMessageFormat, spinsMessageFormat, cardsMessageFormat)

    /// The picture follows when it has loaded.
    void SetupItem(Ref<Gifts_Popup> owner, const FriendGiftsStatus& gift, GiftType type);
    /// Past the limit of paid referrals, the row promises no spins.
    void SetupItemAsInvite(bool friendsLimit);

    /// Amounts below a thousand that end in 1 take the singular.
    static std::string FormatMessage(std::string format, int giftSize);

protected:
    void Awake() override { button->onClick.Add(this, &GiftItem::OnButtonClick); }

private:
    StateType currentState() const { return currentGiftInfo.giftState; }
    const std::vector<std::string>& MessageFormats() const;
    void SetButtonState();
    void OnButtonClick();
    Task<> Collect();
    Task<CollectedGiftsResult> CollectAndRefresh();
    Task<> SendAndUpdate();

    FriendGiftsStatus currentGiftInfo;
    GiftType giftType{};
    bool isInviteItem = false;
    Ref<Gifts_Popup> popup;
    bool lockClick = false;
};

}  // namespace Scripts
