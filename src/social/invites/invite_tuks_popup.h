#pragma once

#include "core/records/players.h"
#include "ui/effects/add_cam_manager.h"
#include "ui/popups/popup.h"

namespace Scripts {

class ItemPointer;
struct SymbolFlight;

/// Where the player invites friends and sees the way to the next referral tier. When it opens with new referrals, it
/// first plays them back one by one (referral_sequence.cpp).
class InviteTuks_Popup : public Popup {
public:
    Ref<Button> exitButton, inviteButton, inviteCustumButton, showRewardButton;
    Ref<Node> normalRoot, rewardSequenceRoot, blockInputRoot, rewardRoot;
    Ref<Label> barCounter, capTextField, extraCount, freeSpinsCount, rewardCoinsCounter, rewardSpinsCounter;
    /// Its right anchor is the share filled.
    Ref<Node> barFill;
    TweenTransition showReward, hideReward;
    float progressBarFillDelay = 0, progressBarFillDuration = 0;

    // The stack of cards, one for each new referral.
    Ref<Node> avaPlacement, avaBackgroundSource, facebookIcon, spinsAddLabelRoot;
    Ref<Image> avaSource;
    Ref<Label> userName, spinsAddLabelCount;
    TweenTransition avaAppear, spinsRewardAppear, spinsRewardDisappear, avaDisappear, rewardRootDisappear;
    Vec2 disappearOffset{0};
    float disappearRotation = 0, disappearScale = 0;
    /// The parts of the normal content, which come back one by one after the last card.
    std::vector<Ref<Node>> slots;
    TweenTransition slotsSppear;

    // The flights. A referral's spins land at a share of the canvas plus an offset, from the canvas's middle.
    Ref<Node> spinsSpawnAnchor, spinSource, coinSource;
    Vec2 spinsFlyTargetOffsetScreen{0}, spinsFlyTargetOffsetPixel{0};
    int fs_Count = 0;
    float fs_duration = 0, fs_delay = 0, tangentScale = 50, spinsDelay = 0, coinsDelay = 0;
    Curve scalePerLifetime, pathEvaluateCurve;

    // A tier's gift, which leaves the end of the bar and opens in front of an effect camera.
    Ref<ItemPointer> giftSource;
    Ref<Node> giftVisual;
    Ref<Image> screenshot;
    int addCamLayer = 0;
    LayerMask addCamMask;
    Vec2 addCamOffset{0};
    TweenTransition contentHideTransition;
    Curve giftTranslationX, giftTranslationY;
    float giftStartDistance = 0, giftTranslationDuration = 0;
    float sequenceDelay = 0, endDelay = 0, sequenceEndDelay = 0, fadeDuration = 0;
    InGameSoundSource referralSound, giftSound;

    FIELDS_AFTER(Popup, exitButton, inviteButton, inviteCustumButton, showRewardButton, normalRoot, rewardSequenceRoot,
                 blockInputRoot, rewardRoot, barCounter, capTextField, extraCount, freeSpinsCount, rewardCoinsCounter,
                 rewardSpinsCounter, barFill, showReward, hideReward, progressBarFillDelay, progressBarFillDuration,
                 avaPlacement, avaBackgroundSource, facebookIcon, spinsAddLabelRoot, avaSource, userName,
                 spinsAddLabelCount, avaAppear, spinsRewardAppear, spinsRewardDisappear, avaDisappear,
                 rewardRootDisappear, disappearOffset, disappearRotation, disappearScale, slots, slotsSppear,
                 spinsSpawnAnchor, spinSource, coinSource, spinsFlyTargetOffsetScreen, spinsFlyTargetOffsetPixel,
                 fs_Count, fs_duration, fs_delay, tangentScale, spinsDelay, coinsDelay, scalePerLifetime,
                 pathEvaluateCurve, giftSource, giftVisual, screenshot, addCamLayer, addCamMask, addCamOffset,
                 contentHideTransition, giftTranslationX, giftTranslationY, giftStartDistance, giftTranslationDuration,
                 sequenceDelay, endDelay, sequenceEndDelay, fadeDuration, referralSound, giftSound)

    static Ref<InviteTuks_Popup> Initialize(Callback onHideComplete = {}) {
        return CreateWithCallback<InviteTuks_Popup>(std::move(onHideComplete));
    }

    TypeOrder Order() const override;

protected:
    void Start() override;
    void OnEnable() override;
    Task<> OnAfterShow() override;
    Task<> OnHide() override;

private:
    using GiftCamera = std::shared_ptr<AddCamManager::AdditionalCamera>;
    struct Avatar {
        Ref<Image> picture;
        Ref<Node> card;
    };

    static void Invite();
    static Task<> ShareInviteLink();
    void ToggleReward();
    void ShowTierAhead();
    void FreeSpinsLabel();
    void SetProgressBarFill(int tier);
    Task<> FillProgressBar(int tier);
    float FillOf(int tier) const;
    void SetFill(float fill);
    void ShowProgress(int tier);
    void UpdateCapLabel();

    void SetupRewardSequence();
    Task<> RewardSequenceRoutine(std::vector<PublicUserInfo> referrals);
    Avatar DealCard(const PublicUserInfo& referral);
    Task<> PayReferral(std::string name);
    Task<> DismissCard(int friendIdx);
    void ReturnCard(int friendIdx);
    Task<> BringBackNormalContent();
    Task<> GiftSequence(bool fadeBack, int friendIdx, int tierIdx);
    Task<> OpenGift(int friendIdx, int tierIdx);
    Task<> GiftTransition(Ref<Node> giftInstance, GiftCamera addCam);
    void Screenshoot(const Ref<Camera>& cam);
    Task<> FlySpinsAndCoins(int tierIdx);
    SymbolFlight SpinsFlight(float startDelay) const;
    void SetCounters(int tierIdx);
    void AddToCounters(int spins, std::int64_t coins);

    /// The referrals that the bar shows.
    int friendsCount = 0;
    bool rewardShown = false;
    bool isRewardInProgress = false;
    std::vector<Avatar> avatars;
    /// The balances on show while the sequence runs.
    int spinsHash = 0;
    std::int64_t coinsHash = 0;
};

}  // namespace Scripts
