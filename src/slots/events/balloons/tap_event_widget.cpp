/*
 * Runs the balloons from launch to reward. The behaviour calls SetBehaviour, then Init, and
 * StartBaloons for each wave; every balloon then flies in a coroutine of its own. A tap runs
 * beside that flight: it pops the balloon, collects through the handler and shows what comes back.
 * Balloons, bursts and reward icons come from the shared pool, so whatever one use changes must be
 * undone before the next.
 */
#include "slots/events/balloons/tap_event_widget.h"

#include "core/format/int_extension.h"
#include "core/json/json.h"
#include "core/logging/logger.h"
#include "core/pool/dynamic_pool.h"
#include "engine/graphics/screen.h"
#include "engine/tasks/combine.h"
#include "slots/events/balloons/tap_event_behaviour.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {
namespace {

std::string DescribeLayerPoint(Vec2 point) { return fmt::format("({:.1f}, {:.1f})", point.x, point.y); }

}  // namespace

REGISTER_CLASS(Baloon);
REGISTER_CLASS(TapEvent_Widget);

void TapEvent_Widget::SetBehaviour(std::shared_ptr<TapEventBehaviour> newBehaviour) {
    behaviour = std::move(newBehaviour);
    // This is a copy, so later changes to the behaviour's settings do not reach the layer.
    widgetSettings = behaviour->GetEventSettings();
}

void TapEvent_Widget::Init(TapHandler tapHandler) {
    onClick = std::move(tapHandler);
    defaultBalloonSize = baloonTemplate->Size();
    const Vec2 screen = Screen::Size();
    // Lanes are centred on the middle of the screen. At width 1080 with 4 lanes, each is 270 wide
    // and their centres lie at -405, -135, 135 and 405.
    const float laneWidth = std::floor(screen.x / static_cast<float>(widgetSettings.startPointsNum));
    startPositions.clear();
    for (int lane = 0; lane < widgetSettings.startPointsNum; ++lane) {
        startPositions.emplace_back(laneWidth * (static_cast<float>(lane) + 0.5f) - screen.x / 2, 0);
    }
    // Half the height reaches the top edge and the rate goes beyond it: at height 1920 and a rate
    // of 0.1, balloons end at 1152, which is 192 above the edge.
    endY = (endRateY + 0.5f) * screen.y;
    Logger::Log(fmt::format("endY = {}", endY));
}

Task<> TapEvent_Widget::StartBaloons() {
    // Counted once, because the event data may be replaced while the wave is still going up.
    const auto steps = behaviour->currentEventData().rewards.size();
    UIManager::Instance().EnableInteraction(UIManager::Section::TapEvent);
    int lane = -1;
    for (std::size_t index = 0; index < steps; ++index) {
        lane = NextLane(lane);
        const auto& pictures = widgetSettings.baloonData;
        // The flight is not awaited, so balloons overlap in the air and the delay only spaces
        // their starts.
        FlyBaloon(SpawnBaloon(pictures[index % pictures.size()].baloonSprite, startPositions.at(lane).x));
        co_await Delay(widgetSettings.spawnDelay);
    }
}

int TapEvent_Widget::NextLane(int previous) const {
    const int lane = Random::Range(0, widgetSettings.startPointsNum);
    // A draw that is the previous lane or next to it is replaced by the lane two further on,
    // wrapping round. With 4 lanes and previous lane 1, draws of 0, 1 and 2 all become 3; after
    // lane 3, a draw of 2 or 3 becomes (3 + 2) % 4 = 1.
    return std::abs(lane - previous) > 1 ? lane : (previous + 2) % widgetSettings.startPointsNum;
}

Ref<Node> TapEvent_Widget::SpawnBaloon(const Sprite& picture, float x) {
    const auto baloon = DynamicPool::Instance().Get(baloonTemplate, node);
    baloon->SetAnchoredPosition({x, (spawnRateY - 0.5f) * Screen::Size().y});
    const auto image = baloon->Get<Image>();
    image->sprite = picture;
    // The alpha, and the button below, may still be as a tap left them in the balloon's last use.
    image->color.a = 1;
    const auto button = baloon->Get<Button>();
    button->interactable = true;
    button->onClick.Add(this, [this, baloon] { OnClickBaloon(baloon, widgetSettings.burstFX); });
    return baloon;
}

Task<> TapEvent_Widget::FlyBaloon(Ref<Node> baloon) {
    const Vec2 start = baloon->AnchoredPosition(), end(start.x, endY);
    Logger::Log(
        fmt::format("baloon startPos = {}, endPosition = {}", DescribeLayerPoint(start), DescribeLayerPoint(end)));
    // The transition is shared by all balloons. Both its uses below start before this coroutine
    // first waits, so the next balloon's draw comes later.
    baloonMoveTransition.duration = Random::Range(widgetSettings.minSpeed, widgetSettings.maxSpeed);
    // The wobble may outlast the flight, and must not go on with the balloon's next use.
    co_await WhenAll(
        {baloonMoveTransition.Slide(baloon, end).AsTask(), StretchBaloon(baloon, baloonMoveTransition.duration)});
    KillNodeTweens(baloon);
    // Without this, the pooled balloon would keep its handler, and a tap in its next use would
    // collect twice.
    baloon->Get<Button>()->onClick.RemoveAll(this);
    DynamicPool::Instance().Return(baloon);
}

Task<> TapEvent_Widget::StretchBaloon(Ref<Node> baloon, float duration) {
    // Narrower and taller, then the reverse: 200 by 240 at a rate of 0.1 goes to 180 by 264 and
    // then to 220 by 216.
    const Vec2 stretch = defaultBalloonSize * Vec2(-stretchRate, stretchRate);
    while (duration > 0) {
        co_await bounceTransition.Resize(baloon, defaultBalloonSize + stretch);
        co_await bounceTransition.Resize(baloon, defaultBalloonSize - stretch);
        // Each round takes two half wobbles, whose duration must be above zero or the loop never
        // ends. A flight of 5 s with halves of 0.4 s gets 7 rounds, or 5.6 s.
        duration -= 2 * bounceTransition.duration;
    }
}

Task<> TapEvent_Widget::OnClickBaloon(Ref<Node> baloon, Ref<ParticleSystem> burstFX) {
    Logger::Log("TAP_EVENT: Baloon " + baloon->name + " was clicked");
    // Switched off before anything else, so that a second tap cannot collect again.
    baloon->Get<Button>()->interactable = false;
    // The request starts now and runs during the pop. It is awaited only after the balloon has
    // vanished, so a quick answer does not show its reward too early.
    const auto collected = onClick();
    // Taken now, because the flight may have returned the balloon to the pool by the time the
    // reward appears.
    const Vec2 position = baloon->AnchoredPosition();
    ShowBurstParticle(baloon, burstFX);
    transparencyTransition.Fade(baloon->Get<Image>(), targetTransparency);
    co_await baloonUpScaleTransition.Scale(baloon, upScaleValue).OnComplete([baloon] { baloon->SetActive(false); });
    auto step = co_await collected;
    if (!step.empty()) ShowReward(position, std::move(step));
}

Task<> TapEvent_Widget::ShowBurstParticle(Ref<Node> baloon, Ref<ParticleSystem> burstFX) {
    const auto burst = DynamicPool::Instance().Get(burstFX, node);
    // A `shiftY` of 1 puts the burst at the balloon's top edge: 120 above the middle for a height
    // of 240.
    burst->node->SetAnchoredPosition(baloon->AnchoredPosition() + Vec2(0, baloon->Size().y / 2 * shiftY));
    co_await Delay(burstDelay);
    burstSound.Play();
    burst->Play();
    DynamicPool::Instance().Return(burst, burst->duration);
}

Task<> TapEvent_Widget::ShowReward(Vec2 baloonPos, std::vector<TapReward> step) {
    Logger::Log(fmt::format("TAP_EVENT: Reward = {}, count = {}", ToJson(step), step.size()));
    for (std::size_t index = 0; index < step.size(); ++index) {
        const auto& reward = step[index];
        Logger::Log(fmt::format("TAP_EVENT: Cycle: {}, currentReward[i].type = {}", index, reward.type));
        const auto look = std::ranges::find(widgetSettings.tapRewards, reward.type, &TapRewardType::type);
        if (look == widgetSettings.tapRewards.end()) {
            Logger::LogError(fmt::format("TAP_EVENT: Has no settings for reward by index [{}]", index));
            // A reward without a look is skipped without using up a delay; the others still
            // appear.
            continue;
        }
        Logger::Log("TAP_EVENT: currentRewardSettings = " + look->type);
        // Not awaited, so one icon may still be moving when the next appears.
        ShowRewardType(reward.count, baloonPos, *look);
        co_await Delay(nextRewardDelay);
    }
}

Task<> TapEvent_Widget::ShowRewardType(int count, Vec2 baloonPos, TapRewardType rewardSettings) {
    const auto icon = DynamicPool::Instance().Get(winRewardTemplate, node);
    icon->SetAnchoredPosition(baloonPos);
    icon->Get<Image>()->sprite = rewardSettings.sprite;
    // Keeps the icon from catching taps meant for balloons beneath it.
    icon->Get<Image>()->raycastTarget = false;
    const auto amount = icon->GetInChildren<Label>();
    amount->color = rewardSettings.rewardTextColor;
    amount->SetText("+" + IntExtension::CutCountFormat(count));
    Logger::Log(fmt::format("TAP_EVENT: reward pos = {}, anchoredPos = {}", DescribeLayerPoint(icon->Position()),
                            DescribeLayerPoint(baloonPos)));

    // The curves give shares of the shift distances: with a vertical distance of 300, a curve
    // value of 0.5 puts the icon 150 above the balloon's place.
    co_await TweenValue(this, 0, 1, winMoveDuration, [this, icon, baloonPos](float t) {
        icon->SetAnchoredPosition(baloonPos + Vec2(shiftDistanceRewardX * winXCurve.Evaluate(t),
                                                   shiftDistanceRewardY * winYCurve.Evaluate(t)));
    });
    DynamicPool::Instance().Return(icon);
}

Task<> TapEvent_Widget::DownscaleAllBalloons() {
    // The plain delay makes the task last the full duration even when there is no balloon to
    // shrink.
    std::vector<Task<>> shrinking{Delay(downscaleOnHidingTransition.duration)};
    for (const auto& baloon : node->GetAllInChildren<Baloon>()) {
        shrinking.push_back(downscaleOnHidingTransition.Scale(baloon->node, 0).AsTask());
    }
    return WhenAll(shrinking);
}

// Undoes DownscaleAllBalloons at once, without a tween.
void TapEvent_Widget::UpscaleAllBalloons() {
    for (const auto& baloon : node->GetAllInChildren<Baloon>(true)) baloon->node->SetLocalScale(1);
}

}  // namespace Scripts
