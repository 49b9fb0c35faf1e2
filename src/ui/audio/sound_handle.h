#pragma once

#include "core/prelude.h"

namespace Scripts {

class SoundItem;

/// One playback of a sound. Players are pooled, so a handle speaks only for the playback it was returned for: once
/// that has ended, and on an empty handle, every call does nothing.
class SoundHandle {
public:
    SoundHandle() = default;
    SoundHandle(Ref<SoundItem> item, CancellationToken playback)
        : item(std::move(item)), playback(std::move(playback)) {}

    /// From the call that started it, through its delay, to its end.
    bool IsPlaying() const { return item && !playback.IsCancelled(); }
    explicit operator bool() const { return IsPlaying(); }

    /// The player; empty once the playback has ended.
    Ref<SoundItem> Item() const { return IsPlaying() ? item : nullptr; }
    /// The clip's length in seconds; 0 once the playback has ended.
    float Length() const;

    void Stop() const;
    void Stop(float fadeTime) const;

    /// Runs once, when the sound ends in any way, unless the owner is gone by then.
    void OnComplete(Ref<Object> owner, std::function<void()> callback) const;

private:
    Ref<SoundItem> item;
    CancellationToken playback;
};

}  // namespace Scripts
