#pragma once

#include "core/records/game_event_params.h"
#include "slots/events/game_event_behaviour.h"
#include "slots/events/tokens/event_progress_bar_settings.h"
#include "ui/audio/sound_source.h"
#include "ui/rewards/res_dep.h"

namespace engine {
class ParticleSystem;
}

namespace Scripts {

class EventProgressBar_Widget;
class ItemPointer;
struct SpinPayload;

struct RewardsVisual {
    /// A reward's type, without a suffix.
    std::string type;
    Sprite sprite;
    /// Rewards fly to their counters in ascending order of it.
    int particleOrder = 0;
    FIELDS(type, sprite, particleOrder)
};

/// The event that puts a token on the reels and pays for collecting it, tier by tier. The server counts and pays; this
/// predicts the same sums for the show, which token_sequence.cpp runs.
class TokenEventBehaviour : public GameEventBehaviour {
public:
    Ref<ParticleSystem> singleTokenParticle;
    /// Its part "Tokens_arc" emits the tokens.
    Ref<ItemPointer> multiTokenParticle;
    /// The height of both above the middle of the root canvas.
    ResDepValue particlesPosition;
    int maxParticles = 7;
    InGameSoundSource tokenSound;
    Sprite barTokenSprite;
    /// Whether the symbol on the reels takes the next two sprites.
    bool overrideSlotMachineSprite = false;
    Sprite tokenSprite;
    Sprite bluredSprite;
    /// One for every type of reward in the tiers.
    std::vector<RewardsVisual> rewardsSprites;
    std::string rewardTypeSuffix = "s";
    /// From the tokens' take-off to the bar.
    float barSequenceDelay = 1;
    /// Between two tiers of one spin.
    float barStepDelay = 1;
    float rewardMania_RewardSequenceDelay = 0.15f;
    /// Between the items of the reward popup, and between their flights.
    float itemsSequenceDelay = 0.2f;
    float particlesDelay = 0.7f;
    float finishSequenceDelay = 2;
    FIELDS_AFTER(GameEventBehaviour, singleTokenParticle, multiTokenParticle, particlesPosition, maxParticles,
                 tokenSound, barTokenSprite, overrideSlotMachineSprite, tokenSprite, bluredSprite, rewardsSprites,
                 rewardTypeSuffix, barSequenceDelay, barStepDelay, rewardMania_RewardSequenceDelay, itemsSequenceDelay,
                 particlesDelay, finishSequenceDelay)

    /// Tokens for one, two and three symbols, before the bet.
    std::vector<int> tokensBalance;

    /// The span of the tier being filled, and the progress within it.
    int CurrentCap() const { return currentTier.cap - prevTierCap; }
    int CurrentTokens() const { return tokensCount - prevTierCap; }
    EventProgressBarSettings GetBarSettings();
    bool HasRewardForCurrentRMTier() const;

    std::shared_ptr<GameEvent> EventData() const override { return eventData; }
    void SetEventData(std::shared_ptr<GameEvent> data) override;
    /// False for an event without parameters, and for a record whose current tier lies past the tiers.
    bool GetRunCondition(const std::shared_ptr<GameEvent>& data) override;
    void RefreshRewardMania(const std::shared_ptr<GameEvent>& newData) override;

protected:
    void RunEvent() override;
    void StartRewardMania(std::int64_t seconds) override;
    void EndRewardMania() override;

private:
    void PutTokenOnReels() const;
    void CreateParticles();
    void OnTimerEndVoid();
    void InitializeDataValues();
    void EnterTier(int index);
    void UpdateRewardManiaTier();
    /// With the amounts of the record's location.
    EventRewardTier Valued(EventRewardTier tier) const;
    const RewardsVisual& VisualOf(const Reward& reward) const;
    TierPrize PrizeOf(const EventRewardTier& tier) const;
    /// Has the server pay the tiers reached. Without a record in reply it ends the run and yields false.
    Task<bool> Refresh();
    Task<> CheckMissingTiers();

    Task<> OnSpin(const SpinPayload& spin);
    Task<> ResultSequence(int reward);
    void FlyTokens(int reward);
    Task<> BarSequence(int reward, bool paysBonus);
    void CollectTier(bool paysBonus);
    Task<> FillBar(int count) const;
    Task<> ShowCollectedRewards();

    std::shared_ptr<TokenGameEvent> eventData;
    std::vector<EventRewardTier> tiers;
    std::vector<EventRewardTier> rm_Tiers;
    std::string token;

    int currentTierIdx = 0;
    EventRewardTier currentTier;
    std::optional<EventRewardTier> rm_Tier;
    int prevTierCap = 0;
    /// Over all tiers, as predicted here.
    int tokensCount = 0;
    std::vector<Reward> collectedRewards;
    /// The spin that was under way at the launch, whose tokens the first record may hold already.
    std::optional<int> spinAtLaunch;

    Ref<EventProgressBar_Widget> barWidget;
    Ref<ParticleSystem> singleInst;
    Ref<ParticleSystem> multiInst_root;
    Ref<ParticleSystem> multiInst_internal;
};

}  // namespace Scripts
