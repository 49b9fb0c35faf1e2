/*
 * Checks combat rules that are easy to get slightly wrong: player names inside marked-up text,
 * rounding of percentages and bonuses, tap areas and the age of news. Most are plain functions
 * tested by tables of input and output. The last two tests need a running engine, since they deal
 * with a picture that arrives too late and sounds that cannot be played.
 */
#include <gtest/gtest.h>

#include "combat/attack/aim_zones.h"
#include "combat/combat_text.h"
#include "combat/news/news_item.h"
#include "combat/raid/raider_pet.h"
#include "engine/text/rich_text.h"
#include "tests/support/engine_test.h"
#include "tests/support/phone_test.h"
#include "ui/audio/sound_manager.h"
#include "ui/controls/first_name.h"
#include "ui/controls/player_picture.h"

namespace Scripts {
namespace {

using CombatTest = EngineTest;
using CombatSoundTest = PhoneTest;

TEST(CombatTextTest, ANameCannotBringTagsOrPlaceholdersOfItsOwn) {
    for (const std::string name : {"<size=900>Eve", "{stolen}", "</color><sprite=0>", "{{username}"}) {
        // FirstName drops " Smith", and Colored wraps the rest. A `{stolen}` inside the name must
        // stay as typed and not turn into 5.
        const CombatText::Values values{{"username", CombatText::Colored({}, FirstName(name + " Smith"))},
                                        {"stolen", "5"}};
        // An unknown placeholder and a lone brace are left in the text as they are.
        EXPECT_EQ(PlainText(CombatText::Fill("{username} took {stolen} {other} {", values)),
                  name + " took 5 {other} {");
    }
}

TEST(CombatTextTest, ALongNameIsCutShortBetweenLettersAndStaysLiteral) {
    // Up to 16 letters stay whole, which `<b>{stolen}</b>x` just reaches; longer names keep 16 and
    // get an ellipsis. Letters are counted, not bytes: the Cyrillic ones take two bytes each in
    // UTF-8.
    const std::pair<std::string, std::string> names[] = {
        {"Ada Lovelace", "Ada"},
        {"<b>{stolen}</b>x", "<b>{stolen}</b>x"},
        {std::string(100, 'W') + " Finch", std::string(16, 'W') + "…"},
        {"ДмитрийДмитрийДмитрий", "ДмитрийДмитрийДм…"},
        {"", ""},
    };
    for (const auto& [name, shown] : names) EXPECT_EQ(PlainText(CombatText::ShownName(name)), shown) << name;
}

TEST(CombatTextTest, TheBragRateHidesRoundingNoise) {
    EXPECT_EQ(CombatText::PercentMore(0.5f), "50% more");
    // As a float, 0.15 is slightly more than 0.15, and that excess must not show, while the real
    // half in 12.5 must.
    EXPECT_EQ(CombatText::PercentMore(0.15f), "15% more");
    EXPECT_EQ(CombatText::PercentMore(0.125f), "12.5% more");
}

TEST(RaiderBonusTest, TruncatesInSinglePrecisionWithoutOverflowing) {
    // 15% of 3500 is exactly 525, but in single precision the product falls just short and is cut
    // to 524.
    EXPECT_EQ(RaiderBonus(15, {1000, 0, 2500}), 524);
    EXPECT_EQ(RaiderBonus(7, {1000, 0, 0}), 70);
    // The amounts add up to 2^36, far beyond 32 bits, and half of that is 2^35.
    EXPECT_EQ(RaiderBonus(50, {1LL << 35, 1LL << 35, 0}), 1LL << 35);
}

TEST(AimZonesTest, ABuildingTakesTapsOnItsHeartAndAroundItsIcon) {
    AimZones zones;
    zones.Add(3, {{100, 100}, {500, 300}}, {700, 600}, 200);
    // The middle 60% of the building: 500 by 300 shrinks to 300 by 180, which moves the corner by
    // 100 and 60. The icon's area is a square of 200 centred on (700, 600), so it starts at (600,
    // 500).
    const Rect heart{{200, 160}, {300, 180}};
    EXPECT_EQ(zones.taps, (TapAwaiter::Triggers{{heart, 3}, {{{600, 500}, {200, 200}}, 3}}));
    // The icon's area takes taps but does not count as part of the building.
    EXPECT_EQ(zones.buildings, (TapAwaiter::Triggers{{heart, 3}}));
}

TEST_F(CombatTest, NewsAgesInWholeUnits) {
    // Units are cut, not rounded: 86399 seconds are still 23 hours. A time in the future shows as
    // one second, and from 99 days (8553600 seconds) on the text is empty.
    const std::pair<int, const char*> ages[] = {{-30, "1s ago"},      {59, "59s ago"},    {60, "1m ago"},
                                                {3600, "1h ago"},     {86399, "23h ago"}, {86400, "1d ago"},
                                                {8553599, "98d ago"}, {8553600, ""}};
    for (const auto& [age, text] : ages) EXPECT_EQ(NewsItem::GetTime(static_cast<int>(Time::UnixNow()) - age), text);
}

TEST_F(CombatTest, ASlowPictureNeverCoversALaterPlayer) {
    const auto image = Node::Create("Face")->Add<Image>();
    const Sprite first(SpriteFrame{.name = "first"});
    const Sprite last(SpriteFrame{.name = "last"});
    PlayerPicture::Show(image, FromResult(first));

    const Completion<Sprite> slow;
    PlayerPicture::Show(image, slow.AsTask());
    // The previous face is removed as soon as another is requested, so it is not shown for the
    // wrong player while loading.
    EXPECT_FALSE(image->sprite);
    PlayerPicture::Show(image, FromResult(last));
    // The slow picture completes after a later request has taken over the image, so its result
    // must be discarded.
    slow.Complete(first);
    EXPECT_EQ(image->sprite, last);
}

// The plane's sounds are timed by their length, so one that is unknown or not loaded must not stop the attack.
TEST_F(CombatSoundTest, ASoundThatCannotPlayLastsNoTimeAndStopsAsNothing) {
    const auto audio = Spawn("use: ui/SoundManager")->Get<SoundManager>();
    for (const auto* const key : {"no_such_sound", "sfx_attack_plane_idle"}) {
        const auto sound = audio->PlaySound(key);
        EXPECT_FALSE(sound) << key;
        EXPECT_EQ(sound.Length(), 0) << key;
        // Both forms of Stop have to accept a handle that holds no sound.
        sound.Stop();
        sound.Stop(0.5f);
    }
}

}  // namespace
}  // namespace Scripts
