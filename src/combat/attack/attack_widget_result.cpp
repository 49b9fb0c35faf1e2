/*
 * Presents the outcome of a strike on the result panel. ShowResult opens on the base reward and,
 * under a bet multiplier, flies the bottom plate onto the amount, after which the text shows the
 * full reward held in attackRequest. UpdateWinResult repeats that flight for a brag bonus, so both
 * raise the plate with its new text before MultiplyBetAnimation moves it.
 */
#include "backend/facebook/facebook_manager.h"
#include "combat/attack/attack_widget.h"
#include "combat/combat_text.h"
#include "core/async/button_awiter.h"
#include "core/state/game_params.h"

namespace Scripts {

Task<> Attack_Widget::ShowResult(std::int64_t baseReward) {
    constexpr float kHeightsDown = 1.1f;
    SetResultText(baseReward, textColor2);
    if (mul != 1) RaiseBottomPlate(CombatText::WinTimes(mul));
    uiPlates.Play();
    co_await attackResutAppearTransition.Slide(attackResutRoot, {0, 0});
    attackComplete.Play();
    if (mul != 1) co_await MultiplyBetAnimation(attackRequest.reward.value());

    // The coroutine stays here until the button is pressed, so whoever awaits it goes on only
    // after the panel has slid away.
    co_await ButtonAwiter(attackResutContinueButton);
    uiPlates.Play();
    co_await attackResutDisappearTransition.Slide(attackResutRoot, {0, -kHeightsDown * attackResutRoot->Size().y});
}

void Attack_Widget::SetResultText(std::int64_t coins, Color coinColor) const {
    attackResutText->SetText(
        fmt::format(fmt::runtime(attackRequest.hasShields.value() ? blockedAttackText : clearAttackText),
                    CombatText::Colored(textColor1, CombatText::ShownName(selectedInventoryForAttack.username)),
                    CombatText::ColoredCoins(coinColor, coins)));
}

void Attack_Widget::RaiseBottomPlate(std::string text) const {
    ResetBottomPlate(std::move(text));
    bottomBetShowTransition.SlideY(bottomBetRoot, bottomTextShownPos);
}

Task<> Attack_Widget::MultiplyBetAnimation(std::int64_t coins) {
    multiFly.Play();
    bottomBetToTopTransition.Scale(bottomBetRoot, bottomBetTopScale);
    co_await bottomBetToTopTransition.Slide(bottomBetRoot, bottomBetTopAnchor->AnchoredPosition());
    // As the last sibling the plate is drawn over the result while it drops onto the amount; once
    // there it becomes the first again, to wait behind.
    bottomBetRoot->SetAsLastSibling();
    bottomBetHideTransition.Scale(bottomBetRoot, bottomBetDownScale);
    co_await bottomBetHideTransition.Slide(bottomBetRoot, bottomBetHideAnchor->AnchoredPosition());
    bottomBetRoot->SetAsFirstSibling();
    LandBottomPlate(multiApply);
    co_await CycleColors([this, coins](Color color) { SetResultText(coins, color); });
}

CombatWidget::BragOffer Attack_Widget::Brag() const {
    return {attackBragButton, attackBragCoins, GameParams::Instance().GIFTS_FOR_SHARE_ATTACK_MULTIPLIER};
}

void Attack_Widget::AttackBrag() {
    FacebookManager::Instance().FacebookShareLink(FacebookManager::ShareContentType::Attack, BragCallback());
}

Task<> Attack_Widget::UpdateWinResult() {
    const auto bonus = co_await CollectBragBonus();
    RaiseBottomPlate(CombatText::PercentMore(Brag().rate));
    // Without a coin bonus 0 is added and the plate still flies; a reward of 1000 with a bonus of
    // 500 ends at 1500.
    co_await MultiplyBetAnimation(attackRequest.reward.value() + bonus.value_or(0));
}

}  // namespace Scripts
