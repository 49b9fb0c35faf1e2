/*
 * Slides the shop in and out, fills its blocks, and offers them the services they need during a
 * purchase. OnAwake moves the parts to their hidden places; each enabling of the root then starts
 * the slide in and, beside it, a refresh that sets the counters and the blocks. A buy tap clears
 * `IsBuySequenceEnd`, and the back button does nothing until it is set again.
 */
#include "shop/screen/shop_widget.h"

#include "backend/state/pet_model.h"
#include "core/logging/logger.h"
#include "core/state/inventory.h"
#include "shop/purchasing/purchase_popups.h"
#include "shop/screen/shop_lot_blocks.h"
#include "ui/controls/counter.h"
#include "ui/hooks.h"
#include "ui/rewards/fly_symbol.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {

namespace {

/// A shorter list has not been laid out yet.
constexpr float kLaidOutShopHeight = 1000;

void LogShopPlace(std::string_view whose, const Node& node) {
    const Vec3 at = node.LocalPosition();
    Logger::Log(fmt::format("Shop widget. {}localPosition = ({:.1f}, {:.1f}, {:.1f}), name = {}", whose, at.x, at.y,
                            at.z, node.name));
}

}  // namespace

REGISTER_CLASS(Shop_Widget);

Ref<Shop_Widget> Shop_Widget::Find() { return UIManager::GetWidget<Shop_Widget>(UIWidget::Shop_Widget); }

// Parts are laid out at their shown places and moved back by their offset here, which ShowTask
// later adds again. A counter at y = -50 with an offset of -200 waits at 150 and slides to -50.
void Shop_Widget::OnAwake() {
    itemsFade->alpha = 0;
    buttonFade->alpha = 0;
    const auto hideBy = [](const Ref<Node>& part, Vec2 offset) {
        part->SetAnchoredPosition(part->AnchoredPosition() - offset);
    };
    hideBy(coinsCounter->node, countersOffset);
    hideBy(spinsCounter->node, countersOffset);
    hideBy(scrollView, itemsOffset);
    hideBy(backBtn, backBtnOffset);
    backButton->onClick.Add(this, [this] { OnBackButton(); });
    UIHooks::Get().IsShopShowingParticles.Set(this, [this] { return isShowingParticles; });
}

void Shop_Widget::OnRootEnable() {
    scrollContent->SetAnchoredPosition({0, 0});
    // The slide's task is kept for others to await, while the refresh runs on its own.
    showAwaiter = ShowTask(false);
    RefreshShop();
}

// Targets are relative to where a part stands at the call, so slides in and out must alternate,
// and each must finish before the next begins.
Task<> Shop_Widget::ShowTask(bool reverse) {
    const auto slide = [reverse](const Ref<Node>& part, Vec2 offset, const TweenTransition& in,
                                 const TweenTransition& out) {
        (reverse ? out : in).Slide(part, part->AnchoredPosition() + (reverse ? -offset : offset));
    };
    slide(coinsCounter->node, countersOffset, countersShowTransition, countersHideTransition);
    slide(spinsCounter->node, countersOffset, countersShowTransition, countersHideTransition);
    slide(scrollView, itemsOffset, itemsShowTransition, itemsHideTransition);
    slide(backBtn, backBtnOffset, backBtnShowTransition, backBtnHideTransition);

    const float alpha = reverse ? 0 : 1;
    (reverse ? buttonHide : buttonShow).Fade(buttonFade, alpha);
    // Only this fade is awaited, so the task ends with it even if a slide or the button's fade
    // takes longer.
    co_await (reverse ? hide : show).Fade(itemsFade, alpha);
    LogShopPlace("", *node);
    LogShopPlace("Parent ", *node->Parent());
}

Task<> Shop_Widget::RefreshShop() {
    coinsCounter->SetCounter(Inventory::Instance().Coins);
    spinsCounter->SetCounter(Inventory::Instance().Spins);
    // The content gets its height only after a layout pass, so the blocks are set up again each
    // frame until it exceeds the limit. SetupItems must therefore bear being repeated. A height of
    // exactly 1000 still means another round.
    do {
        co_await NextFrame();
        SetupBlocks();
    } while (scrollContent->Size().y <= kLaidOutShopHeight);
}

void Shop_Widget::SetupBlocks() {
    // An empty pet list counts as having no pet.
    const bool hasPet = std::ranges::any_of(*PetModel::Pets, [](const auto& pet) { return pet->isUnlocked; });
    for (const auto& block : blocks) {
        if (block.As<ShopBlock_PetPack>()) {
            block->node->SetActive(hasPet);
            // A hidden pet pack gets neither cells nor `shop` in this pass.
            if (!hasPet) continue;
        }
        block->SetupItems([this] { OnAnyBuyClick(); });
        block->shop = this;
    }
}

Task<> Shop_Widget::ShopFailPopup() { return FailPurchase_Popup::Initialize()->Show(); }

void Shop_Widget::OnBackButton(std::function<void()> onComplete) const {
    // During a purchase the call is dropped together with `onComplete`, which then never runs.
    if (IsBuySequenceEnd) UIManager::Instance().SwitchScreenBack(std::move(onComplete));
}

// The caller picks the count, delay, source and sound; the duration and the shape of the path are
// the widget's, and so alike for all blocks.
void Shop_Widget::RunFlySymbol(const Ref<Node>& item, const Ref<Node>& target, int fs_Count, float fs_delay,
                               const Ref<Node>& source, std::function<void()> onRecive, std::string soundToPlay) const {
    FlySymbol::FlySymbols({.source = source,
                           .count = fs_Count,
                           .duration = fs_duration,
                           .delay = fs_delay,
                           .tangentScale = tangentScale,
                           .scalePerLifetime = scalePerLifetime,
                           .pathEvaluateCurve = pathEvaluateCurve,
                           .soundToPlay = std::move(soundToPlay)},
                          item->Position(), target->Position(), node, std::move(onRecive));
}

}  // namespace Scripts
