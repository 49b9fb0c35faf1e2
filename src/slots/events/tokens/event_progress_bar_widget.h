#pragma once

#include "slots/events/tokens/event_progress_bar_settings.h"
#include "ui/widgets/widget.h"

namespace engine {
class ParticleSystem;
}

namespace Scripts {

class BarCounter;
class MBTimer;
class TokenEventBehaviour;

/// The token event's bar above the slot machine, with the tier's reward and the reward-mania panel. It only reads the
/// event, and is hidden while none runs.
class EventProgressBar_Widget : public Widget {
public:
    Ref<Node> container;
    Ref<Image> token, reward;
    Ref<BarCounter> tokesCounter;
    Ref<Label> addTokensCounter, rewardCounter;
    /// For added tokens, a full bar and the change of tier; each is optional.
    Ref<ParticleSystem> addTokensParticle, rewardParticle, rewardParticle2;
    InGameSoundSource barFullSound;
    TweenTransition barShow, barHide, addTokensShow, addTokensHide, rewardDownscale, rewardUpscale;
    TweenTransition tokenPunchScale;
    float tokenPunch = 0.4f;
    float clearBarDelay = 0.3f, clearBarParticleDelay = 0.3f;

    Ref<Node> rm_Root;
    Ref<Label> rm_Timer, rm_TooltipTimer, rm_RewardCounter, rm_TooltipCounter;
    Ref<Image> rm_Reward, rm_TooltipReward;
    Ref<ParticleSystem> rm_RewardParticle;
    TweenTransition rm_Upscale, rm_Downscale;
    /// Stands in for the countdown until the window opens.
    std::string rm_WaitingText;

    FIELDS(container, token, reward, tokesCounter, addTokensCounter, rewardCounter, addTokensParticle, rewardParticle,
           rewardParticle2, barFullSound, barShow, barHide, addTokensShow, addTokensHide, rewardDownscale,
           rewardUpscale, tokenPunchScale, tokenPunch, clearBarDelay, clearBarParticleDelay, rm_Root, rm_Timer,
           rm_TooltipTimer, rm_RewardCounter, rm_TooltipCounter, rm_Reward, rm_TooltipReward, rm_RewardParticle,
           rm_Upscale, rm_Downscale, rm_WaitingText)

    void OnAwake() override;

    /// Shows the bar until that run ends, or another is set.
    void SetBehaviour(Ref<TokenEventBehaviour> newBehaviour);
    void ShowBar();
    void HideBar();
    /// Shows the event's present tier and progress at once.
    void SetTier();
    void SetVisual(const EventProgressBarSettings& settings);
    void ZeroCounter();
    void SetCounter(int count) const;
    void SetMaxCount(int value);

    /// Flashes the number of tokens just won.
    Task<> AddTokensRoutine(int count);
    Task<> CounterRoutine(int count);
    void RunCounter(int count) { CounterRoutine(count); }
    /// Moves on to the tier that the event has just entered.
    Task<> SwitchRewardRoutine();

    void StartRewardMania();
    void StartRewardMania(const Ref<MBTimer>& timer);
    void EndRewardMania();
    void RmTimer(TimeSpan time);

private:
    Task<> RewardManiaRoutine();
    void SetRewardManiaVisual(const EventProgressBarSettings& settings);
    void SetRewardManiaText(const std::string& text) const;
    void PlayAfterTier(const Ref<ParticleSystem>& particles);

    Ref<TokenEventBehaviour> behaviour;
    int maxValue = 0;
    /// False while the panel is still shrinking away.
    bool isRewardManiaShown = false;
};

}  // namespace Scripts
