#pragma once

#include "core/singleton/singleton.h"
#include "ui/audio/sound_item.h"
#include "ui/audio/sound_source.h"

namespace Scripts {

/// The game's sound effects and music by key, and the player's two volume settings.
class SoundManager : public Singleton<SoundManager, DontDestroyOnLoad> {
public:
    enum class MusicTheme { Main, Special };

    static constexpr std::string_view SOUND_VOLUME_PREFS_KEY = "SoundManager.soundVolume";
    static constexpr std::string_view MUSIC_VOLUME_PREFS_KEY = "SoundManager.musicVolume";

    std::vector<std::shared_ptr<InGameSound>> sounds;
    std::vector<std::shared_ptr<InGameMusic>> music;
    Ref<SoundItem> itemReference;
    InGamMusicSource mainMusicSource;
    InGamMusicSource specialMusicSource;
    float soundVolume = 1;
    float musicVolume = 1;
    FIELDS(sounds, music, itemReference, mainMusicSource, specialMusicSource, soundVolume, musicVolume)

    /// The authored volumes, which the switches of the settings restore.
    float soundVolumeInitial = 1;
    float musicVolumeInitial = 1;

    /// The loads that PreloadAll has started.
    std::vector<Task<>> loadingTasks;
    SoundHandle currentMusic;

    /// Applies the stored volumes and loads every clip.
    Task<> PreloadAll();

    /// An unknown key is logged, with `debugInfo`, and gives an empty handle.
    SoundHandle PlaySound(const std::string& key, float overrideDelay = -1, float fadeTime = 0,
                          const std::string& debugInfo = {});
    SoundHandle Play(std::shared_ptr<InGameSoundBase> soundBase, float overrideDelay, float fadeTime);

    /// The old track fades out before the new one fades in.
    Task<> PlayMusic(MusicTheme theme);
    Task<> PlayMusic(std::string key);

    /// Fades the track to silence and back; it runs on meanwhile.
    Task<> StopCurrentMusic();
    Task<> ContinueCurrentMusic();

    std::shared_ptr<InGameSound> GetSound(std::string_view key) const;
    std::shared_ptr<InGameMusic> GetMusic(std::string_view key) const;

    void LoadSettings();
    void SaveSettings() const;

protected:
    void Setup() override;

private:
    InGameMusic& CurrentTrack() const;
};

}  // namespace Scripts
