/*
 * Plays real sounds through the sound manager in simulated time and reads the volume of their
 * sources. Players are reused, so a handle has to know when its own sound is over; several tests
 * hold on to an old handle or callback while the next sound plays. The music tests follow the
 * fades between themes and the dip at a loop.
 */
#include "tests/support/phone_test.h"
#include "ui/audio/sound_manager.h"

namespace Scripts {

class SoundTest : public PhoneTest {
protected:
    // `audio` is set by its member initializer before this body runs, so it can be used here.
    SoundTest() { Await(audio->PreloadAll()); }

    static float VolumeOf(const SoundHandle& sound) { return sound.Item()->source->Volume(); }

    Ref<SoundManager> audio = Spawn("use: ui/SoundManager")->Get<SoundManager>();
};

TEST_F(SoundTest, EveryFileIsListedAndHasALength) {
    for (const auto& file : std::filesystem::directory_iterator(SharePath("audio"))) {
        const auto key = file.path().stem().string();
        // A file may be an effect or music, but it has to be listed as one of them under its name
        // without the extension.
        const std::shared_ptr<InGameSoundBase> effect = audio->GetSound(key), track = audio->GetMusic(key);
        const auto entry = effect ? effect : track;
        ASSERT_TRUE(entry && entry->clip) << key;
        EXPECT_GT(entry->clip->Length(), 0.1f) << key;
    }
    EXPECT_NEAR(audio->GetMusic("music_special")->clip->Length(), 48, 0.01);
}

TEST_F(SoundTest, AHandleWhoseSoundHasEndedLeavesThePlayersNextSoundAlone) {
    const auto click = audio->PlaySound("sfx_common_click");
    const auto player = click.Item();
    // The click is over before its one-second fade is, which ends the handle early.
    click.Stop(1);
    RunSeconds(0.5);
    EXPECT_FALSE(click);

    const auto reels = audio->PlaySound("sfx_slots_reel_spin");
    // The same player now plays the reels, so a stop through the old handle would silence them if
    // it reached the player.
    ASSERT_EQ(reels.Item(), player);
    click.Stop();
    click.Stop(0.1f);
    RunSeconds(5);
    ASSERT_TRUE(reels);
    EXPECT_TRUE(player->source->IsPlaying());
    EXPECT_EQ(VolumeOf(reels), 1);
}

TEST_F(SoundTest, AFadingStopIsLinearAndCompletesOnce) {
    int completions = 0;
    const auto reels = audio->PlaySound("sfx_slots_reel_spin");
    reels.OnComplete(nullptr, [&] { ++completions; });
    reels.Stop(0.5f);
    RunSeconds(0.25);
    EXPECT_NEAR(VolumeOf(reels), 0.5, 0.05);
    RunSeconds(0.3);
    EXPECT_FALSE(reels);

    // The click may get the freed player, where a callback left behind would count a second time.
    audio->PlaySound("sfx_common_click").Stop();
    EXPECT_EQ(completions, 1);
}

TEST_F(SoundTest, ThemesFadeOneAfterTheOtherAndDipAtEachLoop) {
    audio->PlayMusic(SoundManager::MusicTheme::Main);
    RunSeconds(2);
    const auto main = audio->currentMusic;
    const auto change = audio->PlayMusic(SoundManager::MusicTheme::Special);
    RunSeconds(0.3);
    // Half the volume is left after 0.3 seconds, so the old theme takes 0.6 to fade out.
    EXPECT_NEAR(VolumeOf(main), 0.5, 0.05);

    Await(change);
    EXPECT_FALSE(main);
    EXPECT_LT(VolumeOf(audio->currentMusic), 0.05);
    // The track lasts 48 seconds: this stops just before its end, in the dip, and one second more
    // is past the fade-in.
    RunSeconds(47.95);
    EXPECT_LT(VolumeOf(audio->currentMusic), 0.25);
    RunSeconds(1);
    EXPECT_EQ(VolumeOf(audio->currentMusic), 1);
}

TEST_F(SoundTest, AMutedVolumeDoesNotBecomeTheInitialOneAtARelogin) {
    audio->musicVolume = 0;
    audio->SaveSettings();
    Await(audio->PreloadAll());
    EXPECT_EQ(audio->musicVolume, 0);
    EXPECT_EQ(audio->musicVolumeInitial, 1);
}

}  // namespace Scripts
