/*
 * Announces a change of the bet multiplier with a toast. The change enables the widget, OnShow
 * writes the text and starts Process, and Process runs the animation and ends in EndRoutines,
 * which disables the widget again.
 */
#include "slots/wins/all_wins_x_widget.h"

#include "core/state/game_params.h"
#include "core/state/inventory.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/label.h"
#include "engine/tween/tweens.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {

REGISTER_CLASS(AllWinsX_Widget);

void AllWinsX_Widget::OnAwake() {
    Inventory::Instance().betMultiplier.OnChange.Add(
        this, [](int) { UIManager::Instance().Enable(UIWidget::AllWinsX_Widget); });
}

void AllWinsX_Widget::OnShow() {
    const int bet = Inventory::Instance().betMultiplier;
    // Zero or less has no text to show, so the widget is disabled again at once.
    if (bet <= 0) return EndRoutines();
    Widget::OnShow();
    text->SetText(fmt::format(fmt::runtime(textFormat), GameParams::Instance().BET_MULTIPLIERS.at(bet)));
    // While the toast is held, a further change only replaces its text and does not restart the
    // animation.
    if (!isHolding) Process(processToken.Restart());
}

Task<> AllWinsX_Widget::Process(CancellationToken token) {
    auto holding = Hold(isHolding);
    node->SetAsLastSibling();
    KillTweens(scaleElement);
    scaleElement->SetLocalScale(scaleFrom);
    // The growth spans both fades and the pause: with the defaults, 2 * 0.25 + 0.5 = 1 second.
    TweenScale(scaleElement, scaleTo, 2 * fadeDuration + disappairDelay);
    KillTweens(fadeElement);
    fadeElement->alpha = 0;
    TweenFade(fadeElement, 1, fadeDuration);
    co_await Delay(fadeDuration + disappairDelay, token);

    // Released before the fade out, so that a change during it starts a new run.
    holding.Release();
    TweenFade(fadeElement, 0, fadeDuration);
    co_await Delay(fadeDuration, token);
    EndRoutines();
}

void AllWinsX_Widget::EndRoutines() {
    processToken.Cancel();
    KillTweens(fadeElement);
    fadeElement->alpha = 0;
    UIManager::Instance().Disable(UIWidget::AllWinsX_Widget);
}

}  // namespace Scripts
