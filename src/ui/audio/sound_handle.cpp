/*
 * Passes calls on to the player only while the handle's own playback lasts, so an old handle
 * cannot disturb a later sound on the same pooled player.
 */
#include "ui/audio/sound_handle.h"

#include "ui/audio/sound_item.h"

namespace Scripts {

float SoundHandle::Length() const { return IsPlaying() ? item->source->clip->Length() : 0; }

void SoundHandle::Stop() const {
    if (IsPlaying()) item->Stop();
}

void SoundHandle::Stop(float fadeTime) const {
    if (IsPlaying()) item->Stop(fadeTime);
}

void SoundHandle::OnComplete(Ref<Object> owner, std::function<void()> callback) const {
    if (IsPlaying()) item->onComplete.Set(std::move(owner), std::move(callback));
}

}  // namespace Scripts
