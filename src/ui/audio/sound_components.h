#pragma once

#include "ui/audio/sound_source.h"

namespace Scripts {

/// A component that plays one sound at some moment of its node's life.
class NodeSound : public Component {
public:
    InGameSoundSource sound;
    /// Cuts the sound off when the node is deactivated.
    bool stopWhenDisable = false;
    FIELDS(sound, stopWhenDisable)

protected:
    void Play();
};

/// Sounds when the button on its node is clicked.
class SoundButton : public NodeSound {
protected:
    void Awake() override;
};

class SoundOnAwake : public NodeSound {
protected:
    void Awake() override { Play(); }
};

}  // namespace Scripts
