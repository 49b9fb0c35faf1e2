#pragma once

#include "engine/audio/audio_source.h"
#include "ui/audio/in_game_sound.h"

namespace Scripts {

/// A pooled player. It goes back to the pool when its clip ends; keep the SoundHandle, never the player.
class SoundItem : public Component {
public:
    Ref<AudioSource> source;
    FIELDS(source)

    Hook<void()> onComplete;
    std::shared_ptr<InGameSoundBase> current;

    /// Plays on a player from the pool. An `overrideDelay` above 0 replaces the entry's own.
    static SoundHandle Play(const Ref<SoundItem>& reference, std::shared_ptr<InGameSoundBase> soundBase,
                            float overrideDelay, float fadeTime);
    SoundHandle Play(std::shared_ptr<InGameSoundBase> soundBase, float overrideDelay, float fadeTime);

    void Stop();
    Task<> Stop(float fadeTime);

    bool IsPlaying() const { return isPlaying; }
    /// While the player fades itself, the entry leaves the volume alone.
    bool IsFading() const { return fades > 0; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Task<> PlayTask(float overrideDelay, float fadeTime);
    Task<> FadeUp(float fadeTime);
    Task<> FadeDown(float fadeTime);
    Task<> FadeVolume(std::function<float(float progress)> volumeAt, float fadeTime);

    /// Cancelled when the playback ends, so that none of its later steps touch the next one.
    CancellationSource playback;
    bool isPlaying = false;
    int fades = 0;
};

}  // namespace Scripts
