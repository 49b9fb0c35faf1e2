/*
 * Draws a bar and its text from one value, either at once or through a tween that blends from the
 * last shown count to the target. Each public way to change the value kills a running tween before
 * it draws, so an old fill cannot overwrite a newer value.
 */
#include "ui/controls/bar_counter.h"

namespace Scripts {

REGISTER_CLASS(BarCounter);

void BarCounter::SetCounter(double value) {
    filling.Kill();
    Show(value);
}

void BarCounter::SetCounterAsMax() {
    filling.Kill();
    fill->fillAmount = 1;
    counter->SetText("Max");
    lastCount = maxCount;
}

Task<> BarCounter::RunCounter(std::int64_t countTo) {
    const auto from = static_cast<double>(lastCount);
    const auto to = static_cast<double>(countTo);
    if (duration == 0 || to <= from) {
        SetCounter(to);
        return {};
    }
    filling.Kill();
    filling = TweenValue(this, 0, 1, duration, [=, this](float t) { Show(std::lerp(from, to, t)); });
    return filling.SetEase(Ease::Linear).OnComplete([this] { OnBarFill(); }).AsTask();
}

void BarCounter::Show(double value) {
    lastCount = static_cast<std::int64_t>(value);
    // With a maximum of 120, a value of 30 evaluates the curve at 0.25. A maximum of 0 empties the
    // bar instead of dividing by zero.
    fill->fillAmount =
        maxCount > 0 ? barFillCurve.Evaluate(static_cast<float>(value / static_cast<double>(maxCount))) : 0;
    counter->SetText(fmt::format(fmt::runtime(counterFormat), lastCount, maxCount));
}

}  // namespace Scripts
