/*
 * Lets data name a sound or a track by key, plays the sound through SoundManager and lists the
 * keys to choose from.
 */
#include "ui/audio/sound_source.h"

#include "ui/audio/sound_manager.h"

namespace Scripts {

namespace {
template <class Entry>
std::vector<std::string> KeysOfEntries(const std::vector<std::shared_ptr<Entry>>& entries) {
    // Keys keep the order of the entries, duplicates included.
    std::vector<std::string> keys;
    for (const auto& entry : entries) keys.push_back(entry->key);
    return keys;
}
}  // namespace

void InGameSoundSource::Read(const Value& value, const Reader& reader) {
    // A value that is not a map is read as the key alone, and the other fields keep their
    // defaults.
    value.IsMap() ? ReadFields(value, FieldsOf(*this), reader) : ReadValue(value, key);
}

SoundHandle InGameSoundSource::Play(float fadeTime) const {
    // The -1 is not above 0, so the player uses the entry's own delay.
    return SoundManager::Instance().PlaySound(key, useOverrideDelay ? delay : -1, fadeTime);
}

std::vector<std::string> InGameSoundSource::GetKeys() { return KeysOfEntries(SoundManager::Instance().sounds); }

std::vector<std::string> InGamMusicSource::GetKeys() { return KeysOfEntries(SoundManager::Instance().music); }

}  // namespace Scripts
