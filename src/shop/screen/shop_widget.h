#pragma once

#include "ui/widgets/widget.h"

namespace Scripts {

class Counter;
class ShopBlock;

/// The shop screen: two counters of its own above a list of blocks.
class Shop_Widget : public Widget {
public:
    /// From the top.
    std::vector<Ref<ShopBlock>> blocks;
    Ref<Node> scrollContent;
    Ref<Node> scrollView;
    Ref<Node> backBtn;
    Ref<Button> backButton;
    Ref<CanvasGroup> buttonFade;
    Ref<CanvasGroup> itemsFade;
    Ref<Counter> coinsCounter;
    Ref<Counter> spinsCounter;
    InGameSoundSource buy;
    InGameSoundSource popupOpen;
    InGameSoundSource popupClose;
    /// Of the two fades.
    TweenTransition show, hide;
    TweenTransition buttonShow, buttonHide;
    /// Each offset leads from a part's hidden place to its shown one.
    Vec2 countersOffset{0};
    TweenTransition countersShowTransition, countersHideTransition;
    Vec2 itemsOffset{0};
    TweenTransition itemsShowTransition, itemsHideTransition;
    Vec2 backBtnOffset{0};
    TweenTransition backBtnShowTransition, backBtnHideTransition;
    /// How bought coins and spins fly to their counter.
    float fs_duration = 0.7f;
    float tangentScale = 50;
    Curve scalePerLifetime;
    Curve pathEvaluateCurve;
    FIELDS(blocks, scrollContent, scrollView, backBtn, backButton, buttonFade, itemsFade, coinsCounter, spinsCounter,
           buy, popupOpen, popupClose, show, hide, buttonShow, buttonHide, countersOffset, countersShowTransition,
           countersHideTransition, itemsOffset, itemsShowTransition, itemsHideTransition, backBtnOffset,
           backBtnShowTransition, backBtnHideTransition, fs_duration, tangentScale, scalePerLifetime, pathEvaluateCurve)

    /// False from a buy tap in the shop until that purchase has played out. The shop's buttons and the focus refresh do
    /// nothing meanwhile.
    bool IsBuySequenceEnd = true;
    /// A pet pack's effect is playing, which holds up screen switches, spins and event popups.
    bool isShowingParticles = false;
    /// The latest slide in or out.
    Task<> showAwaiter;

    /// Empty outside the game scene.
    static Ref<Shop_Widget> Find();

    void OnAwake() override;
    void OnRootEnable() override;
    /// The widget stays active; its section is switched off afterwards.
    void OnHide() override { showAwaiter = ShowTask(true); }

    void OnAnyBuyClick() { IsBuySequenceEnd = false; }
    void OnBuySequenceEnd() { IsBuySequenceEnd = true; }
    void OnSuccess() const { buy.Play(); }
    /// Finishes when the popup has appeared.
    static Task<> ShopFailPopup();
    void OnBackButton(std::function<void()> onComplete = {}) const;

    /// `onRecive` runs when the first symbol arrives.
    void RunFlySymbol(const Ref<Node>& item, const Ref<Node>& target, int fs_Count, float fs_delay,
                      const Ref<Node>& source, std::function<void()> onRecive, std::string soundToPlay) const;

    /// The first block of that class, if any.
    template <class T>
    Ref<T> GetBlock() const {
        for (const auto& block : blocks) {
            if (auto match = block.template As<T>()) return match;
        }
        return nullptr;
    }

private:
    Task<> RefreshShop();
    void SetupBlocks();
    Task<> ShowTask(bool reverse);
};

}  // namespace Scripts
