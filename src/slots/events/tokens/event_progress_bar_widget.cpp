/*
 * Shows the token bar for one run of a token event. SetBehaviour ties the bar to the run, paints
 * the current tier and brings the bar into view; the run's end hides it and clears behaviour,
 * which can happen during any wait in the routines. These animate added tokens, the rising counter
 * and the change of reward. The reward mania panel follows isRewardManiaShown, which
 * SetRewardManiaVisual weighs against the settings to open or close it.
 */
#include "slots/events/tokens/event_progress_bar_widget.h"

#include "engine/particles/particle_system.h"
#include "slots/events/tokens/token_event_behaviour.h"
#include "ui/controls/bar_counter.h"

namespace Scripts {
namespace {

void GrowIntoView(const Ref<Node>& node, const TweenTransition& transition) {
    // A shrink that is still under way must stop, or its completion handler would switch the node
    // off again.
    KillTweens(node);
    node->SetActive(true);
    transition.Scale(node, 1);
}

void ShrinkOutOfView(const Ref<Node>& node, const TweenTransition& transition) {
    KillTweens(node);
    transition.Scale(node, 0).OnComplete([node] { node->SetActive(false); });
}

}  // namespace

REGISTER_CLASS(EventProgressBar_Widget);

void EventProgressBar_Widget::OnAwake() {
    addTokensCounter->node->SetLocalScale(0);
    // GrowIntoView tweens to 1 without setting a start, so the first showing needs this 0 to grow
    // from.
    container->SetLocalScale(0);
    container->SetActive(false);
    rm_Root->SetActive(false);
}

void EventProgressBar_Widget::SetBehaviour(Ref<TokenEventBehaviour> newBehaviour) {
    // Otherwise the end of the former run would hide the bar while it shows the new one.
    if (behaviour) behaviour->OnRunEnd.RemoveAll(this);
    behaviour = std::move(newBehaviour);
    SetRewardManiaText(rm_WaitingText);
    SetTier();
    behaviour->OnRunEnd.Add(this, &EventProgressBar_Widget::HideBar);
    ShowBar();
}

void EventProgressBar_Widget::ShowBar() { GrowIntoView(container, barShow); }

void EventProgressBar_Widget::HideBar() {
    // Cleared before the bar has shrunk, so a late SetTier or ZeroCounter returns without touching
    // the ended run.
    behaviour = nullptr;
    ShrinkOutOfView(container, barHide);
}

void EventProgressBar_Widget::SetTier() {
    if (!behaviour) return;
    SetVisual(behaviour->GetBarSettings());
    ZeroCounter();
}

void EventProgressBar_Widget::SetVisual(const EventProgressBarSettings& settings) {
    token->sprite = settings.token;
    settings.reward.ShowOn(*reward, *rewardCounter);
    SetRewardManiaVisual(settings);
}

void EventProgressBar_Widget::ZeroCounter() {
    if (!behaviour) return;
    SetMaxCount(behaviour->CurrentCap());
    SetCounter(behaviour->CurrentTokens());
}

void EventProgressBar_Widget::SetCounter(int count) const { tokesCounter->SetCounter(count); }

void EventProgressBar_Widget::SetMaxCount(int value) {
    maxValue = value;
    tokesCounter->SetMaxCount(value);
}

Task<> EventProgressBar_Widget::AddTokensRoutine(int count) {
    if (addTokensParticle) addTokensParticle->Play();
    KillTweens(token->node, true);
    tokenPunchScale.Setup(PunchScale(token->node, Vec3(tokenPunch), tokenPunchScale.duration));
    addTokensCounter->SetText(std::to_string(count));
    co_await addTokensShow.Scale(addTokensCounter->node, 1);
    co_await addTokensHide.Scale(addTokensCounter->node, 0);
}

Task<> EventProgressBar_Widget::CounterRoutine(int count) {
    co_await tokesCounter->RunCounter(count);
    // Tested once the counter has arrived: with a maximum of 50, a count of 50 plays the sound and
    // particles and 49 does not.
    if (count != maxValue) co_return;
    barFullSound.Play();
    if (rewardParticle) rewardParticle->Play();
}

Task<> EventProgressBar_Widget::SwitchRewardRoutine() {
    // Both values are copied before the first wait, because the run may end during the animation
    // and leave behaviour null.
    const bool isMania = behaviour->IsRewardManiaEnabled;
    const float maniaDelay = behaviour->rewardMania_RewardSequenceDelay;
    // Not awaited, so the panel's reward changes alongside the main one.
    if (isMania) RewardManiaRoutine();
    PlayAfterTier(rewardParticle2);
    // The run may be over when this fires, which ZeroCounter allows for.
    After({this}, clearBarDelay, [this] { ZeroCounter(); });

    co_await rewardDownscale.Scale(reward->node, 0);
    if (isMania) co_await Delay(maniaDelay);
    // The prize is exchanged while its picture is at scale 0. The same call may open or close the
    // reward mania panel.
    if (behaviour) SetVisual(behaviour->GetBarSettings());
    co_await rewardUpscale.Scale(reward->node, 1);
}

Task<> EventProgressBar_Widget::RewardManiaRoutine() {
    const float pause = behaviour->rewardMania_RewardSequenceDelay;
    co_await Delay(pause);
    PlayAfterTier(rm_RewardParticle);
    co_await rewardDownscale.Scale(rm_Reward->node, 0);
    co_await Delay(pause);
    // If the panel closed during the waits, the reward stays at 0; StartRewardMania sets it back
    // to 1 at the next opening.
    if (isRewardManiaShown) co_await rewardUpscale.Scale(rm_Reward->node, 1);
}

void EventProgressBar_Widget::PlayAfterTier(const Ref<ParticleSystem>& particles) {
    if (particles) After({this}, clearBarParticleDelay, [particles] { particles->Play(); });
}

void EventProgressBar_Widget::SetRewardManiaVisual(const EventProgressBarSettings& settings) {
    // An enabled window is not enough: once the current tier has no reward mania prize, the panel
    // closes although the window may still be open.
    if (settings.isRewardManiaEnabled && behaviour && behaviour->HasRewardForCurrentRMTier()) {
        settings.rm_Reward.ShowOn(*rm_Reward, *rm_RewardCounter);
        settings.rm_Reward.ShowOn(*rm_TooltipReward, *rm_TooltipCounter);
        if (!isRewardManiaShown) StartRewardMania();
    } else if (isRewardManiaShown) {
        EndRewardMania();
    }
}

void EventProgressBar_Widget::StartRewardMania() {
    isRewardManiaShown = true;
    rm_Reward->node->SetLocalScale(1);
    rm_Root->SetLocalScale(0);
    GrowIntoView(rm_Root, rm_Upscale);
}

void EventProgressBar_Widget::StartRewardMania(const Ref<MBTimer>& timer) {
    if (!behaviour) return;
    // A panel that has been announcing the window pops up afresh when it opens.
    if (isRewardManiaShown) StartRewardMania();
    // Fills in the prizes, and opens the panel if it was hidden and there is a prize to show.
    SetRewardManiaVisual(behaviour->GetBarSettings());
    timer->OnTickTimer.Add(this, &EventProgressBar_Widget::RmTimer);
    // Replaces the waiting text at once instead of at the first tick.
    RmTimer(timer->Duration());
}

void EventProgressBar_Widget::EndRewardMania() {
    // Lowered before the shrink ends, so a window that opens meanwhile goes through
    // StartRewardMania, which stops the shrink.
    isRewardManiaShown = false;
    ShrinkOutOfView(rm_Root, rm_Downscale);
}

void EventProgressBar_Widget::RmTimer(TimeSpan time) { SetRewardManiaText(FormatRewardManiaTime(time)); }

void EventProgressBar_Widget::SetRewardManiaText(const std::string& text) const {
    rm_Timer->SetText(text);
    rm_TooltipTimer->SetText(text);
}

}  // namespace Scripts
