#pragma once

#include "engine/particles/particle_system.h"
#include "ui/rewards/gift_particle_item.h"
#include "ui/toolkit.h"

namespace Scripts {

/// A reward of coins, spins, pet experience or pet food. The server has paid it already; the credit only brings the
/// client's numbers up to date.
class GiftParticleItemResource : public GiftParticle_Item {
public:
    struct ParticleAnchorTarget {
        Ref<Node> transform;
        FIELDS(transform)

        /// Puts the node back where it was at the first call.
        void Reset();

    private:
        std::optional<Vec3> startLocalPosition;
    };

    Ref<Node> uiContent;
    Ref<Label> counter;
    Ref<ParticleSystem> particles;
    InGameSoundSource particlesSound;
    /// Undoes the popup canvas's scale on the particles.
    bool rescaleParticle = true;
    /// Nodes that are spread out from the first one to the target point.
    std::vector<ParticleAnchorTarget> anchors;
    /// The target point: a share of the popup canvas from its middle, plus pixels.
    Vec2 screenAnchor{0};
    Vec2 pixelOffset{0};
    bool applyToCounter = false;
    /// Seconds until the particles start, from then to the credit, and from the credit to the sequence's end.
    float particlesDelay = 0;
    float counterApplyDelay = 1;
    float particlesSequenceDelay = 3;
    TweenTransition uiDownscale;
    /// Divides the particles' scale, unless it is -1.
    float scaleOverride = -1;
    FIELDS(uiContent, counter, particles, particlesSound, rescaleParticle, anchors, screenAnchor, pixelOffset,
           applyToCounter, particlesDelay, counterApplyDelay, particlesSequenceDelay, uiDownscale, scaleOverride)

    void SetupGift(const Reward& reward) override;
    void SetCreditedCount(std::int64_t count) override { myReward.count = count; }
    Task<> RunApplySequence() override;
    Task<> Downscale() override;
    void DownscaleNow() override { uiContent->SetLocalScale(0); }

    /// Adds the count to the first of coin, spin, exp and food that the reward's key mentions.
    void ApplyToCounter() const;
    void AlignAnchors();

private:
    Reward myReward;
};

}  // namespace Scripts
