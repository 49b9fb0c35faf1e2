/*
 * Opens a tooltip on a click and closes it on a later press or when its time runs out, both
 * through Hide.
 */
#include "ui/controls/tooltip_button.h"

#include "engine/input/input.h"

namespace Scripts {

namespace {
/// The click that ends a dismissing press on the button must not bring the tooltip back.
constexpr double kTooltipRestSeconds = 0.2;
}  // namespace

REGISTER_CLASS(TooltipButton);

void TooltipButton::Start() {
    if (!isShown) tooltip->SetLocalScale(0);
    node->Get<Button>()->onClick.Add(this, &TooltipButton::OnClick);
}

void TooltipButton::Update() {
    if (!isShown || !Input::WasPointerPressed() || shownInFrame == Time::FrameCount()) return;
    Hide();
    dismissedAt = Time::Now();
}

Task<> TooltipButton::OnClick() {
    // After a dismissing press at 10.0 seconds, a click at 10.1 is ignored and one at 10.3 opens
    // the tooltip again.
    if (isShown || (dismissedAt && Time::Now() - *dismissedAt <= kTooltipRestSeconds)) co_return;
    isShown = true;
    shownInFrame = Time::FrameCount();
    KillTweens(tooltip);
    appear.Scale(tooltip, 1);
    // Hide cancels this wait, so the timer of an earlier showing cannot close a later one.
    co_await Delay(autohideTimer, autohideRoutine.Restart());
    Hide();
}

void TooltipButton::Hide() {
    autohideRoutine.Cancel();
    KillTweens(tooltip);
    disappear.Scale(tooltip, 0);
    isShown = false;
}

}  // namespace Scripts
