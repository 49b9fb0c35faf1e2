#pragma once

#include "core/records/enums.h"
#include "engine/input/pointer_handler.h"
#include "social/rewards/coin_line_popup.h"

namespace Scripts {

class GiftItem;
class TweenScaleButton;
struct CollectedGiftsResult;

/// Where the player collects and sends gifts, on a page for each type. Its rows are built anew from `Gifts` at every
/// showing and after every change.
class Gifts_Popup : public CoinLinePopup, public PointerHandler {
public:
    struct PageTab {
        /// Names "Content", "ScrollView", "Viewport", "PageContent", "Tab_Active", "Notification", "NotificationText"
        /// and "CapLabel".
        Ref<ItemPointer> pointer;
        Ref<Button> inactiveTab;
        /// {0} is today's count, {1} the cap.
        std::string collectedCounterFormat = "Daily _ collected {0}/{1}";
        GiftType type{};
        FIELDS(pointer, inactiveTab, collectedCounterFormat, type)
    };

    Ref<Button> exitBtn;
    std::vector<PageTab> pages;
    Ref<GiftItem> giftItemTemplate, giftInviteItemTemplate;

    Ref<Button> collectAndSendAllButton;
    Ref<TweenScaleButton> collectAndSendAllBounce;
    Ref<Image> collectAndSendAllImage;
    Sprite collectAndSendEnabled, collectAndSendDisabled;
    Vec3 collectAndSendAllDisabledSize{1};
    InGameSoundSource collectSound, sendSound;

    /// Covers the page while a notice is up.
    Ref<Node> tapLocker;
    Ref<Node> cantSendPopup, spinsLimitPopup, giftsLimitPopup;
    Ref<Label> cantSendText, giftsLimitText;
    std::string cantSendSpinsText = "You can send\nevery 48 hours";
    std::string cantSendCoinsText = "You can send\nevery 24 hours";
    std::string giftsLimitSpinsText = "You've collected the\nmax amount of free\nspins for today.";
    std::string giftsLimitCoinsText = "You've collected the\nmax amount of free\ncoins for today.";
    TweenTransition popupShowTransition, popupHideTransition;

    /// The "+N" that floats up from collected spins.
    Ref<Label> spinsParticle;
    Curve spinXCurve, spinYCurve, spinAlpha;
    Vec2 spinPath{0};
    float spinPathDuration = 0;

    FIELDS_AFTER(CoinLinePopup, exitBtn, pages, giftItemTemplate, giftInviteItemTemplate, collectAndSendAllButton,
                 collectAndSendAllBounce, collectAndSendAllImage, collectAndSendEnabled, collectAndSendDisabled,
                 collectAndSendAllDisabledSize, collectSound, sendSound, tapLocker, cantSendPopup, spinsLimitPopup,
                 giftsLimitPopup, cantSendText, giftsLimitText, cantSendSpinsText, cantSendCoinsText,
                 giftsLimitSpinsText, giftsLimitCoinsText, popupShowTransition, popupHideTransition, spinsParticle,
                 spinXCurve, spinYCurve, spinAlpha, spinPath, spinPathDuration)

    static Ref<Gifts_Popup> Initialize(Callback onHideComplete = {}) {
        return CreateWithCallback<Gifts_Popup>(std::move(onHideComplete));
    }

    /// Fetches the active page's list and rebuilds the rows. The cap label is left to the caller.
    Task<> UpdateGifts();
    void UpdateCapLabel() const;

    void CantSendPopup();
    /// Explains the limit that a collection ran into; false when there was none.
    bool ShowLimitNotice(const CollectedGiftsResult& result);
    /// Dismisses the notice that is up.
    void OnPointerClick(const PointerEvent& event) override;

    Task<> PlaySpinsFX(int count, Vec3 position);

protected:
    void Awake() override;
    Task<> OnShow() override;

private:
    void SetupAllGifts();
    void FillPage(const PageTab& page);
    static void FitPage(const PageTab& page);
    static void UpdateNotifications(const PageTab& page);
    Ref<GiftItem> AddItem(const Ref<Node>& container, const Ref<GiftItem>& source);
    const PageTab& GetPage(GiftType type) const;
    void SetActiveTab(GiftType type);
    void UpdateCollectAndSendAllState();
    Task<> CollectAndSendAll();
    void GiftsLimitPopup();
    void SpinsLimitPopup() { ShowPopup(spinsLimitPopup); }
    void ShowPopup(const Ref<Node>& notice);
    void HideNotice();

    GiftType activeTab{};
    bool canCollectAndSendAll = false;
    std::vector<Ref<GiftItem>> items;
    Ref<Node> activePopup;
};

}  // namespace Scripts
