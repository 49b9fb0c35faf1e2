#pragma once

#include <filesystem>
#include <string>

#include "engine/audio/audio_device.h"

namespace engine {

/// A sound from an Ogg Vorbis file. Without an audio device only its length is read.
class AudioClip {
public:
    /// Safe on any thread. Throws when the file is missing or is no sound.
    explicit AudioClip(const std::filesystem::path& file);

    const std::string& Name() const { return name; }
    /// In seconds.
    float Length() const { return length; }
    const Samples& Decoded() const { return samples; }

private:
    std::string name;
    float length = 0;
    Samples samples;
};

}  // namespace engine
