/*
 * Loads the clips of sound entries and shapes their volume while they play. SoundItem calls
 * OnClipPlay at the start of each cycle; effects then follow a curve frame by frame, while music
 * ramps up, waits and ramps down. Both hold a SoundHandle, which turns empty when the playback
 * ends and so stops the loops.
 */
#include "ui/audio/in_game_sound.h"

#include "core/assets/asset_manager.h"
#include "core/async/awaiters.h"
#include "ui/audio/sound_item.h"
#include "ui/audio/sound_manager.h"

namespace Scripts {

REGISTER_CLASS(InGameSound);
REGISTER_CLASS(InGameMusic);

float InGameSoundBase::GetVolumeMultiplyer() const { return SoundManager::Instance().soundVolume; }

Task<> InGameSoundBase::Preload() {
    // An explicit reference wins over the key.
    const auto handle = AssetManager::Instance().LoadAsset<std::shared_ptr<AudioClip>>(
        reference ? reference : AssetReference(key), "Audio");
    handle->onComplete.Set(this, [this](std::shared_ptr<AudioClip> loaded) { clip = std::move(loaded); });
    return handle->loadTask;
}

Task<> InGameSound::Loop(SoundHandle item) {
    const double start = Time::RealNow();
    // Each cycle of a looping sound has a follower of its own.
    for (float progress = 0; item && progress < 1;) {
        progress = static_cast<float>(Time::RealNow() - start) / clip->Length();
        // During a fade the player sets the volume itself, and writing here would undo it.
        if (!item.Item()->IsFading()) item.Item()->source->SetVolume(volumeCurve.Evaluate(progress) * volume());
        co_await NextFrame();
    }
}

float InGameMusic::GetVolumeMultiplyer() const { return SoundManager::Instance().musicVolume; }

Task<> InGameMusic::OnClipPlayTask(SoundHandle item) {
    co_await FadeIn(item);
    // A clip of 30 seconds with fades of 0.5 each waits 29; one shorter than its fades waits 0.
    co_await Awaiters::DelaySeconds(std::max(0.0f, clip->Length() - fadeInDuration - fadeOutDuration));
    co_await Fade(item);
}

Task<> InGameMusic::Ramp(SoundHandle item, float from, float to, float duration) {
    // This also keeps the division below from a zero duration.
    if (duration <= 0) co_return;
    const double start = Time::RealNow();
    while (item) {
        const float progress = Clamp01(static_cast<float>(Time::RealNow() - start) / duration);
        item.Item()->source->SetVolume(Mix(from, to, progress) * volume());
        // The clamp makes progress exactly 1 at the end, so the last volume set is that of `to`.
        if (progress == 1) break;
        co_await NextFrame();
    }
}

}  // namespace Scripts
