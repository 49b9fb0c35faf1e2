#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one clip at a time. It falls silent when it is disabled and while the application is paused.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    /// Read when the clip starts.
    bool loop = false;

    /// Starts the clip from its beginning.
    void Play();
    void Stop();
    /// By the clock, so it is the same with and without a device.
    bool IsPlaying() const;

    float Volume() const { return volume; }
    void SetVolume(float newVolume);

protected:
    void OnDisable() override { Stop(); }
    void OnApplicationPause(bool isPaused) override;

private:
    float volume = 1;
    double endTime = 0;
    AudioDevice::Voice voice;
};

}  // namespace engine
