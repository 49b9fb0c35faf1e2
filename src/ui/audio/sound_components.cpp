/*
 * Plays a node's sound by its key, on a button click or on awake.
 */
#include "ui/audio/sound_components.h"

#include "engine/controls/button.h"
#include "ui/audio/sound_manager.h"

namespace Scripts {

REGISTER_CLASS(SoundButton);
REGISTER_CLASS(SoundOnAwake);

void NodeSound::Play() {
    const auto playing = SoundManager::Instance().PlaySound(sound.key, -1, 0, node->name);
    // As a child, the player is disabled together with this node, and its OnDisable stops the
    // source.
    if (playing && stopWhenDisable) playing.Item()->node->SetParent(node);
}

void SoundButton::Awake() { node->Get<Button>()->onClick.Add(this, &SoundButton::Play); }

}  // namespace Scripts
