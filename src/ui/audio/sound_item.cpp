/*
 * Runs one playback at a time on a pooled audio source. Play restarts the cancellation source and
 * hands its token to both the SoundHandle and PlayTask, which waits out the delay, starts the
 * source and tells the entry of each cycle. Stop cancels that token and returns the player to the
 * pool.
 */
#include "ui/audio/sound_item.h"

#include "core/async/awaiters.h"
#include "core/pool/dynamic_pool.h"

namespace Scripts {

namespace {
/// Lets the mixer play the clip's last buffer.
constexpr float kClipTailSeconds = 0.02f;
}  // namespace

REGISTER_CLASS(SoundItem);

SoundHandle SoundItem::Play(const Ref<SoundItem>& reference, std::shared_ptr<InGameSoundBase> soundBase,
                            float overrideDelay, float fadeTime) {
    return DynamicPool::Instance().Get(reference)->Play(std::move(soundBase), overrideDelay, fadeTime);
}

SoundHandle SoundItem::Play(std::shared_ptr<InGameSoundBase> soundBase, float overrideDelay, float fadeTime) {
    SoundHandle handle(this, playback.Restart());
    current = std::move(soundBase);
    isPlaying = true;
    if (current->clip) {
        PlayTask(overrideDelay, fadeTime);
    } else {
        // This cancels the token that the handle already holds, so the caller gets a handle that
        // is no longer playing.
        Stop();
        Log::Error("soundBase.clip is null");
    }
    return handle;
}

Task<> SoundItem::PlayTask(float overrideDelay, float fadeTime) {
    const auto token = playback.Token();
    source->clip = current->clip;
    source->loop = current->loop;
    // An override of -1 or 0 falls back to the entry's delay, and a negative one there counts as
    // 0.
    co_await Awaiters::DelaySeconds(overrideDelay > 0 ? overrideDelay : std::max(current->delay, 0.0f), token);

    // The opening volume is settled first, or the mixer could catch a blip at full volume.
    FadeUp(fadeTime);
    current->OnClipPlay({this, token});
    source->Play();
    while (true) {
        co_await Awaiters::DelaySeconds(source->clip->Length() + kClipTailSeconds, token);
        // The source repeats a looping clip by itself; this loop only keeps the entry informed of
        // new cycles.
        if (!current->loop || !IsActiveAndEnabled()) break;
        current->OnClipPlay({this, token});
    }
    Stop();
}

void SoundItem::Stop() {
    // The clip's end and a handle may both ask to stop, but the player must go back to the pool
    // once.
    if (!std::exchange(isPlaying, false)) return;
    playback.Cancel();
    DynamicPool::Instance().Return(this);
}

Task<> SoundItem::Stop(float fadeTime) {
    co_await FadeDown(fadeTime);
    Stop();
}

Task<> SoundItem::FadeUp(float fadeTime) {
    return FadeVolume([this](float progress) { return current->volume() * progress; }, fadeTime);
}

Task<> SoundItem::FadeDown(float fadeTime) {
    // The volume at the start is captured once, so a fade from 0.8 is at 0.4 halfway, whatever the
    // settings do meanwhile.
    return FadeVolume([from = source->Volume()](float progress) { return from * (1 - progress); }, fadeTime);
}

Task<> SoundItem::FadeVolume(std::function<float(float)> volumeAt, float fadeTime) {
    const auto token = playback.Token();
    const auto fading = Hold(fades);
    // A fade time of 0 skips the loop, and with it the division, and goes straight to the final
    // volume.
    for (float time = 0; time < fadeTime; time += Time::UnscaledDelta()) {
        source->SetVolume(volumeAt(time / fadeTime));
        co_await NextFrame(token);
    }
    source->SetVolume(volumeAt(1));
}

void SoundItem::Awake() {
    if (!source) source = node->GetOrAdd<AudioSource>();
}

void SoundItem::OnDisable() {
    source->Stop();
    // The hook is emptied before it is called, so the callback runs once and does not carry over
    // to the player's next playback.
    std::exchange(onComplete, {})();
}

}  // namespace Scripts
