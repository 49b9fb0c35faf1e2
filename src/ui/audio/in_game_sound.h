#pragma once

#include "core/prelude.h"
#include "engine/assets/asset_reference.h"
#include "engine/audio/audio_clip.h"
#include "engine/tween/ease.h"
#include "ui/audio/sound_handle.h"

namespace Scripts {

/// An entry of the sound manager's lists.
class InGameSoundBase : public DataAsset {
public:
    std::string key;
    /// The clip named like the key, when empty.
    AssetReference reference;
    float Volume = 1;
    bool loop = false;
    float delay = 0;
    FIELDS(key, reference, Volume, loop, delay)

    /// Null until it has been loaded.
    std::shared_ptr<AudioClip> clip;

    /// With the player's setting worked in.
    float volume() const { return Volume * GetVolumeMultiplyer(); }
    virtual float GetVolumeMultiplyer() const;

    /// Runs at the start of every cycle of the clip.
    virtual void OnClipPlay(const SoundHandle& /*item*/) {}

    /// A clip that fails to load stays null.
    Task<> Preload();
};

/// A sound effect.
class InGameSound : public InGameSoundBase {
public:
    /// Multiplies the volume, over the clip's time from 0 to 1.
    Curve volumeCurve{{{0, 1, 0, 0}, {1, 1, 0, 0}}};
    FIELDS_AFTER(InGameSoundBase, volumeCurve)

    void OnClipPlay(const SoundHandle& item) override { Loop(item); }

private:
    Task<> Loop(SoundHandle item);
};

/// A music track, which fades in at the start of every cycle and out at its end.
class InGameMusic : public InGameSoundBase {
public:
    float fadeInDuration = 0.5f;
    float fadeOutDuration = 0.5f;
    FIELDS_AFTER(InGameSoundBase, fadeInDuration, fadeOutDuration)

    float GetVolumeMultiplyer() const override;
    void OnClipPlay(const SoundHandle& item) override { OnClipPlayTask(item); }

    Task<> FadeIn(const SoundHandle& item) { return Ramp(item, 0, 1, fadeInDuration); }
    /// To silence; the player runs on.
    Task<> Fade(const SoundHandle& item) { return Ramp(item, 1, 0, fadeOutDuration); }

private:
    Task<> OnClipPlayTask(SoundHandle item);
    Task<> Ramp(SoundHandle item, float from, float to, float duration);
};

}  // namespace Scripts
