/*
 * Keeps the playing state as an end time on the clock and passes the audible part to the device
 * when there is one.
 */
#include "engine/audio/audio_source.h"

#include <limits>
#include "engine/base/time.h"
#include "engine/data/reflection.h"

namespace engine {

REGISTER_CLASS(AudioSource);

void AudioSource::Play() {
    Stop();
    if (!clip || !IsActiveAndEnabled()) return;
    // A 10 second clip started at 5 ends at 15; a looping one plays until Stop.
    endTime = loop ? std::numeric_limits<double>::infinity() : Time::RealNow() + clip->Length();
    auto* device = AudioDevice::Current();
    if (device && clip->Decoded()) voice = device->Play(clip->Decoded(), volume, loop);
}

void AudioSource::Stop() {
    endTime = 0;
    if (auto* device = AudioDevice::Current()) device->Stop(voice);
    voice = {};
}

bool AudioSource::IsPlaying() const { return Time::RealNow() < endTime; }

void AudioSource::SetVolume(float newVolume) {
    // Kept without a device too, for the next Play.
    volume = Clamp01(newVolume);
    if (auto* device = AudioDevice::Current()) device->SetVolume(voice, volume);
}

void AudioSource::OnApplicationPause(bool isPaused) {
    if (auto* device = AudioDevice::Current()) device->SetPaused(voice, isPaused);
}

}  // namespace engine
