#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

struct Mix_Chunk;

namespace engine {

/// A decoded sound in the device's format.
using Samples = std::shared_ptr<Mix_Chunk>;

/// The speakers. The game runs just the same without them, since all its timing comes from the clock.
/// Open the device before clips are loaded, and close it after the run has ended.
class AudioDevice {
public:
    /// One playback on one channel. It goes stale once the channel is given to another.
    struct Voice {
        int channel = -1;
        std::uint64_t serial = 0;
    };

    /// Null, with a warning, when the machine cannot play sound.
    static std::unique_ptr<AudioDevice> Open();
    /// Null when none is open.
    static AudioDevice* Current();

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// Safe on any thread. Throws when the bytes are no sound file.
    static Samples Decode(std::string_view file);

    /// When every channel is busy the sound is dropped.
    Voice Play(const Samples& samples, float volume, bool loop);
    void SetVolume(Voice voice, float volume);
    void SetPaused(Voice voice, bool isPaused);
    void Stop(Voice voice);

private:
    AudioDevice();

    bool IsCurrent(Voice voice) const;

    std::vector<std::uint64_t> serials;
};

}  // namespace engine
