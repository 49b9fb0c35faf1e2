/*
 * Plays sounds through SDL_mixer on a fixed set of channels. Open makes the device, and its
 * constructor publishes it for Current until the destructor runs. Play raises the serial of the
 * channel it takes, and later calls act on a Voice only while its serial still matches.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/math.h"

namespace engine {

namespace {
constexpr int kMixerRate = 44100;
// 1024 frames at 44100 per second last about 23 ms.
constexpr int kMixerBufferFrames = 1024;
constexpr int kMixerChannels = 48;
// Cutting a wave off clicks, so a stopped sound dies away over a couple of buffers.
constexpr int kReleaseMilliseconds = 50;

// Does not own the device; whoever called Open does.
AudioDevice* openAudioDevice = nullptr;

int MixerVolume(float volume) { return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(kMixerRate, MIX_DEFAULT_FORMAT, 2, kMixerBufferFrames) == 0) {
            return std::unique_ptr<AudioDevice>(new AudioDevice());
        }
        // Undoes the first step when only the second failed.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Log::Warning(fmt::format("Playing without sound: {}", SDL_GetError()));
    return nullptr;
}

AudioDevice* AudioDevice::Current() { return openAudioDevice; }

// Sized by the number of channels the mixer reports.
AudioDevice::AudioDevice() : serials(Mix_AllocateChannels(kMixerChannels)) {
    // Loading the decoder now keeps the workers from racing to do it.
    Mix_Init(MIX_INIT_OGG);
    openAudioDevice = this;
}

AudioDevice::~AudioDevice() {
    // Cleared first, so Current gives null while the mixer shuts down.
    openAudioDevice = nullptr;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Samples AudioDevice::Decode(std::string_view file) {
    // SDL_TRUE has the mixer free the stream wrapper; the bytes themselves need to last only for
    // this call.
    auto* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE);
    if (!chunk) throw std::runtime_error(Mix_GetError());
    return {chunk, Mix_FreeChunk};
}

AudioDevice::Voice AudioDevice::Play(const Samples& samples, float volume, bool loop) {
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return {};
    // A channel keeps the volume of its last sound, so this comes before playing.
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, samples.get(), loop ? -1 : 0);
    // If channel 3 is given out twice, its serials are 1 and 2, and the first Voice is stale.
    return {channel, ++serials[channel]};
}

void AudioDevice::SetVolume(Voice voice, float volume) {
    if (IsCurrent(voice)) Mix_Volume(voice.channel, MixerVolume(volume));
}

void AudioDevice::SetPaused(Voice voice, bool isPaused) {
    if (IsCurrent(voice)) isPaused ? Mix_Pause(voice.channel) : Mix_Resume(voice.channel);
}

void AudioDevice::Stop(Voice voice) {
    if (!IsCurrent(voice)) return;
    // The mixer declines to fade a silent channel, and a paused one would never finish fading.
    if (Mix_Paused(voice.channel) || Mix_FadeOutChannel(voice.channel, kReleaseMilliseconds) == 0) {
        Mix_HaltChannel(voice.channel);
    }
}

// The channel is tested first because an empty Voice has -1, which must not index the list.
bool AudioDevice::IsCurrent(Voice voice) const { return voice.channel >= 0 && serials[voice.channel] == voice.serial; }

}  // namespace engine
