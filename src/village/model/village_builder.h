#pragma once

#include "core/prelude.h"
#include "engine/assets/asset_reference.h"
#include "ui/motion/tween_transition.h"

namespace engine {
class ParticleSystem;
}

namespace Scripts {

/// The table of village kinds, and the timings that all of them are built with. Times are seconds.
class VillageBuilder : public DataAsset {
public:
    struct VillageReference {
        std::string villageName;
        /// The kind's name in the server's VILLAGES_MODELS.
        std::string villageIdentifier;
        AssetReference templateReference;
        AssetReference iconReference;
        AssetReference slotSkinReference;
        /// Across the map, from 0 to 1.
        float iconPosition = 0.5f;
        /// Where the map's path arrives: half icon widths from the icon's middle, pixels from its bottom edge, and a
        /// direction in half turns clockwise from up.
        float inAnchorPos = 0.5f;
        float inAnchorPosY = 0;
        float inAnchorTangent = 0;
        /// Where it leaves, likewise but from the top edge.
        float outAnchorPos = 0.5f;
        float outAnchorPosY = 0;
        float outAnchorTangent = 0;
        FIELDS(villageName, villageIdentifier, templateReference, iconReference, slotSkinReference, iconPosition,
               inAnchorPos, inAnchorPosY, inAnchorTangent, outAnchorPos, outAnchorPosY, outAnchorTangent)
    };

    /// There are as many locations as entries.
    std::vector<VillageReference> references;
    /// Greets a new level. Its child FX_StarStatic flies to the toolbar.
    AssetReference buildParticleAsset;
    /// Covers a building while the server is asked.
    AssetReference buildParticleAssetLoop;
    float oldDownscaleDelay = 0;
    float oldDownscaleDuration = 0;
    Ease downscalingEase = Ease::Unset;
    float replacementUpscaleDelay = 0.4f;
    float newUpscaleDelay = 0.4f;
    float newUpscaleDuration = 0;
    Ease upscalingEase = Ease::Unset;
    float brokenBuildingSequenceUpscaleDelay = 0.5f;
    float attackRefreshSequenceUpscaleDelay = 0.5f;
    float zoomStarDuration = 0;
    float zoomStarAddToScale = 0;
    float starMaxHeight = 0;
    TweenTransition starTransition;
    FIELDS(references, buildParticleAsset, buildParticleAssetLoop, oldDownscaleDelay, oldDownscaleDuration,
           downscalingEase, replacementUpscaleDelay, newUpscaleDelay, newUpscaleDuration, upscalingEase,
           brokenBuildingSequenceUpscaleDelay, attackRefreshSequenceUpscaleDelay, zoomStarDuration, zoomStarAddToScale,
           starMaxHeight, starTransition)

    /// Empty until the first purchase loads them.
    Ref<ParticleSystem> buildParticle;
    Ref<ParticleSystem> buildParticleLoop;

    int Count() const { return static_cast<int>(references.size()); }
    /// Locations beyond the table start over.
    int Wrap(int location) const { return location % Count(); }
    /// The place in `references` of the kind that the server has chosen for a location.
    int RowOf(int location) const;
    const VillageReference& KindOf(int location) const { return references.at(RowOf(location)); }
};

}  // namespace Scripts
