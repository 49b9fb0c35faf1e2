#pragma once

#include "ui/audio/sound_handle.h"

namespace Scripts {

/// Names a sound effect. In YAML: its key, or a map.
struct InGameSoundSource {
    std::string key;
    bool useOverrideDelay = false;
    float delay = 0;
    FIELDS(key, useOverrideDelay, delay)

    void Read(const Value& value, const Reader& reader);

    SoundHandle Play(float fadeTime = 0) const;

    static std::vector<std::string> GetKeys();
};

/// Names a music track.
struct InGamMusicSource {
    std::string key;
    FIELDS(key)

    static std::vector<std::string> GetKeys();
};

}  // namespace Scripts
