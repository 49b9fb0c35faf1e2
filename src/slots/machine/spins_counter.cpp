/*
 * Keeps the spin balance, its progress bar and the countdown to the next refill on screen.
 * StartSpinsCounter hooks two inventory events: a new balance goes to SetSpinsNumber, and a new
 * refill time restarts TimerTask through StartTimer. TimerTask redraws the line each second and,
 * once the time has run out, requests the inventory, whose new refill time starts the round again.
 * ShowAnimatedWinSpins stands apart and flies a pooled "+N" label.
 */
#include "backend/request_manager.h"
#include "core/async/awaiters.h"
#include "core/format/time_span.h"
#include "core/logging/logger.h"
#include "core/pool/dynamic_pool.h"
#include "core/state/game_params.h"
#include "core/state/inventory.h"
#include "engine/canvas/label.h"
#include "engine/tween/tweens.h"
#include "slots/slot_machine_widget.h"

namespace Scripts {

namespace {

std::string CountOfSpins(int count) { return fmt::format("{} {}", count, count > 1 ? "spins" : "spin"); }

}  // namespace

void SlotMachine_Widget::StartSpinsCounter() {
    auto& inventory = Inventory::Instance();
    // Measured before SetSpinsNumber resizes the bar, as this is the full length that shares are
    // taken of.
    progressLength = progressRectTransform->Size().x;
    inventory.Spins.OnChange_OldNew.Add(this, &SlotMachine_Widget::SetSpinsNumber);
    // Equal old and new values draw the counter without a punch.
    SetSpinsNumber(inventory.Spins, inventory.Spins);
    inventory.LastSpinTickTs.OnChange.Add(this, [this](std::int64_t) { StartTimer(); });
    if (inventory.Spins < inventory.spinsCap) StartTimer();
}

void SlotMachine_Widget::SetSpinsNumber(int oldValue, int newValue) {
    Logger::Log(fmt::format("Spins: {} -> {}", oldValue, newValue));
    const int cap = Inventory::Instance().spinsCap;
    const float share = static_cast<float>(newValue) / static_cast<float>(std::max(cap, 1));
    progressRectTransform->SetSize({progressLength * share, progressRectTransform->Size().y});
    spinsNumberText->SetText(fmt::format("{} / {}", std::min(newValue, cap), cap));

    const auto settle = [&](const Ref<Node>& text, bool showsGain) {
        KillTweens(text);
        // A punch killed halfway would leave the text at an odd size.
        text->SetLocalScale(1);
        if (showsGain) PunchScale(text, Vec3(spinsPunchscaleValue), spinsPunchscaleDuration, 2, 0.3f);
    };
    // Going from 48 to 55 with a cap of 50 punches both texts; from 55 to 57 only the additional
    // one.
    settle(spinsNumberText->node, newValue > oldValue && oldValue < cap);
    settle(additionalSpinsText->node, newValue > oldValue && newValue > cap);

    if (newValue > cap) timerCancellationToken.Cancel();
    UpdateAdditionalSpinsText(newValue);
}

void SlotMachine_Widget::UpdateAdditionalSpinsText(int value) {
    const auto& params = GameParams::Instance();
    const auto& inventory = Inventory::Instance();
    // Seconds left: with an interval of 3600 and a last refill 600 seconds ago, 3000.
    timerValue = inventory.LastSpinTickTs + params.TIME_TO_ADD_SPIN - Inventory::GetCurrentTime();

    std::string line;
    if (value > inventory.spinsCap) {
        line = "+" + CountOfSpins(value - inventory.spinsCap);
    } else if (value == inventory.spinsCap) {
        line = fmt::format("<size={}>Full</size>", sizeOfFullSpinsText);
    } else if (timerValue > 0 && timerValue < params.TIME_TO_ADD_SPIN) {
        line = CountOfSpins(params.COUNT_TO_ADD_SPIN) + " in " + FormatMinutesSeconds(std::chrono::seconds(timerValue));
    }
    additionalSpinsText->SetText(line);
}

void SlotMachine_Widget::StartTimer() { TimerTask(timerCancellationToken.Restart()); }

Task<> SlotMachine_Widget::TimerTask(CancellationToken token) {
    for (bool isDue = false; !isDue;) {
        additionalSpinsText->node->SetLocalScale(1);
        UpdateAdditionalSpinsText(Inventory::Instance().Spins);
        // The delay below runs on the due pass as well, so the request goes out about a second
        // after the countdown ends.
        isDue = timerValue <= 0;
        co_await Awaiters::DelaySeconds(1, token);
    }
    // Inventory fetched during a spin could overwrite the charge taken for it.
    co_await WaitUntil([this] { return !isSpinning; }, token);
    // The new time of the last refill starts the next countdown.
    RequestManager::Instance().GetInventory();
}

Task<> SlotMachine_Widget::ShowAnimatedWinSpins(std::int64_t spinsCount) {
    const auto label = DynamicPool::Instance().Get(winSpinsTextTemplate, additionalSpinsText->node->Parent());
    label->SetText(fmt::format("+{}", spinsCount));
    const Vec2 start = winSpinsTextStartPoint->LocalPosition();
    const Vec2 offset = winSpinsTextEndPoint->LocalPosition();
    const auto pose = [this, label, start, offset](float v) {
        label->node->SetAnchoredPosition(start + offset * Vec2(winSpinXCurve.Evaluate(v), winSpinYCurve.Evaluate(v)));
        label->node->SetLocalScale(winSpinScale.Evaluate(v));
        label->color.a = winSpinAlpha.Evaluate(v);
    };

    // Posed before the first tween, so a pooled label does not start out as its last use left it.
    pose(0);
    co_await TweenValue(this, 0, 1, winSpinForwardDuration, pose);
    co_await Delay(winSpinBackDelay);
    co_await TweenValue(this, 1, 0, winSpinBackDuration, pose);
    DynamicPool::Instance().Return(label);
}

}  // namespace Scripts
