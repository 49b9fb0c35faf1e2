/*
 * Finds sounds and music by key, plays them on pooled players and keeps the two volume settings.
 * PreloadAll reads the stored volumes and then loads the clips; an entry played before its clip is
 * there ends at once. Music has one current track, held as a handle, and PlayMusic fades and stops
 * it before it starts the next.
 */
#include "ui/audio/sound_manager.h"

#include "core/logging/logger.h"
#include "platform/preferences.h"
#include "platform/services.h"

namespace Scripts {

namespace {
template <class Entry>
std::shared_ptr<Entry> FindEntry(const std::vector<std::shared_ptr<Entry>>& entries, std::string_view key) {
    // With duplicate keys the first entry wins.
    const auto found = std::ranges::find(entries, key, &Entry::key);
    return found == entries.end() ? nullptr : *found;
}
}  // namespace

REGISTER_CLASS(SoundManager);

// Not in PreloadAll, which runs again after a relogin, when the volumes are the stored ones and may be 0.
void SoundManager::Setup() {
    soundVolumeInitial = soundVolume;
    musicVolumeInitial = musicVolume;
}

Task<> SoundManager::PreloadAll() {
    LoadSettings();
    // A second run then waits for its own loads and not for the earlier ones too.
    loadingTasks.clear();
    for (const auto& sound : sounds) loadingTasks.push_back(sound->Preload());
    for (const auto& track : music) loadingTasks.push_back(track->Preload());
    return WhenAll(loadingTasks);
}

SoundHandle SoundManager::PlaySound(const std::string& key, float overrideDelay, float fadeTime,
                                    const std::string& debugInfo) {
    if (auto sound = GetSound(key)) return Play(std::move(sound), overrideDelay, fadeTime);
    // An empty key means that no sound was set at all, so it is logged as an error; an unknown key
    // is a warning.
    if (key.empty()) {
        Logger::LogError(fmt::format("Miss sound on button | key: {} | {}", key, debugInfo));
    } else {
        Logger::LogWarning(fmt::format("Sound not loaded | key: {} | {}", key, debugInfo));
    }
    return {};
}

SoundHandle SoundManager::Play(std::shared_ptr<InGameSoundBase> soundBase, float overrideDelay, float fadeTime) {
    return SoundItem::Play(itemReference, std::move(soundBase), overrideDelay, fadeTime);
}

Task<> SoundManager::PlayMusic(MusicTheme theme) {
    return PlayMusic(theme == MusicTheme::Main ? mainMusicSource.key : specialMusicSource.key);
}

// The key is taken by value because it is used after the fade has been awaited, when a caller's
// string might be gone.
Task<> SoundManager::PlayMusic(std::string key) {
    co_await StopCurrentMusic();
    // The fade only silences the old track; this gives its player back to the pool.
    currentMusic.Stop();
    if (auto track = GetMusic(key)) {
        // The -1 keeps the track's own delay, and no fade is asked for because InGameMusic fades
        // itself in at each cycle.
        currentMusic = Play(std::move(track), -1, 0);
    } else {
        Log::Error("sound is null");
    }
}

Task<> SoundManager::StopCurrentMusic() { return currentMusic ? CurrentTrack().Fade(currentMusic) : Task<>(); }

Task<> SoundManager::ContinueCurrentMusic() { return currentMusic ? CurrentTrack().FadeIn(currentMusic) : Task<>(); }

// Check currentMusic first, since Item is empty once the track has ended. The cast relies on
// PlayMusic filling the handle from the music list alone.
InGameMusic& SoundManager::CurrentTrack() const { return static_cast<InGameMusic&>(*currentMusic.Item()->current); }

std::shared_ptr<InGameSound> SoundManager::GetSound(std::string_view key) const { return FindEntry(sounds, key); }

std::shared_ptr<InGameMusic> SoundManager::GetMusic(std::string_view key) const { return FindEntry(music, key); }

void SoundManager::LoadSettings() {
    const auto& preferences = *platform::Current().preferences;
    // The current volume is the fallback, so without a stored value it stays as it is.
    soundVolume = preferences.GetFloat(SOUND_VOLUME_PREFS_KEY, soundVolume);
    musicVolume = preferences.GetFloat(MUSIC_VOLUME_PREFS_KEY, musicVolume);
}

void SoundManager::SaveSettings() const {
    auto& preferences = *platform::Current().preferences;
    preferences.SetFloat(SOUND_VOLUME_PREFS_KEY, soundVolume);
    preferences.SetFloat(MUSIC_VOLUME_PREFS_KEY, musicVolume);
}

}  // namespace Scripts
