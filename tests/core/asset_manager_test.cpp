/*
 * Puts AssetManager and the table rows that load through it before a scripted player and a
 * scripted download service. The fixture's hooks keep each question about continuing open, count
 * the relogins and note each requested picture. A test starts loads, answers questions or cancels
 * flows, and runs frames in between so that waiting work can move on. The results show who shares
 * a load, which tag releases it, and what is remembered after a failure.
 */
#include <deque>

#include "core/hooks.h"
#include "core/state/game_params.h"
#include "core/tables/asset_tables.h"
#include "tests/support/phone_test.h"

namespace Scripts {
namespace {

using testing::ElementsAre;

class AssetManagerTest : public PhoneTest {
protected:
    AssetManagerTest() {
        AddTemplate("Boat", "name: Boat");
        // Each question stays open until a test completes it. Appending to a deque leaves its
        // elements in place, so a reference to an open question stays valid when the next one
        // arrives.
        hooks.Continuation.Set(nullptr, [this] { return questions.emplace_back().AsTask(); });
        hooks.Relogin.Set(nullptr, [this] { ++relogins; });
        hooks.LoadImage.Set(nullptr, [this](const std::string& url) { return Download(url); });
        GameParams::Instance().BROKEN_PHOTO = "kit/circle";
    }

    // The url is taken by value because it is read again after the wait, when a reference to the
    // caller's string could dangle. An unknown name gives an empty sprite, which stands for a
    // failed download.
    Task<Sprite> Download(std::string url) {
        downloads.push_back(url);
        co_await NextFrame();
        co_return Sprite::Find(url);
    }

    void EnterStartUpScene() {
        AddTemplate("scenes/Loading", "children: []");
        Await(LoadScene("Loading"));
    }

    CoreHooks& hooks = CoreHooks::Get();
    AssetManager& assets = AssetManager::Instance();
    const AssetReference boat{"Boat"}, late{"Late"};
    std::deque<Completion<bool>> questions;
    int relogins = 0;
    std::vector<std::string> downloads;
};

TEST_F(AssetManagerTest, CallersShareALoadThatOnlyTheFirstTagReleases) {
    const auto first = assets.LoadAssetTask<Node>(boat, "first");
    const auto second = assets.LoadAssetTask<Node>(boat, "second");
    EXPECT_EQ(assets.GetPercentComplete().size(), 1U);
    // Unloading in the middle of the load does not stop it: both callers still receive the same
    // node, and it stays loaded afterwards.
    assets.Unload("first");
    EXPECT_EQ(Await(second)->name, "Boat");
    EXPECT_EQ(first.Result(), second.Result());

    assets.Unload("second");
    EXPECT_TRUE(assets.LoadAssetTask<Node>(boat, "third").IsDone());
    Ref<Node> delivered;
    // The callback is set after LoadAsset has returned, so even an asset that is already loaded
    // has to be delivered later, while frames run.
    assets.LoadAsset<Node>(boat, "third")->onComplete.Set(nullptr, [&](const auto& node) { delivered = node; });
    RunFrames();
    EXPECT_EQ(delivered, first.Result());

    assets.Unload("first");
    EXPECT_TRUE(assets.LoadAssetTask<Node>(boat, "third").IsRunning());
}

TEST_F(AssetManagerTest, AFailedLoadIsRepeatedWhateverTheAnswerAndServesThoseWhoJoined) {
    int failures = 0;
    const auto first = assets.LoadAssetTask<Node>(late, "tag", [&] { ++failures; });
    const auto joined = assets.LoadAssetTask<Node>(late, "tag");
    RunFrames(3);
    // Each answer, be it yes, no or a cancelled question, leads to another attempt. The template
    // appears only before the third answer, so three attempts fail, and just one of the answers
    // causes a relogin.
    questions.at(0).Complete(true);
    RunFrames(3);
    EXPECT_EQ(relogins, 0);
    questions.at(1).Complete(false);
    RunFrames(3);
    AddTemplate("Late", "name: Late");
    questions.at(2).Cancel();
    EXPECT_EQ(Await(joined)->name, "Late");
    EXPECT_EQ(failures, 3);
    EXPECT_EQ(relogins, 1);
}

TEST_F(AssetManagerTest, LoadsThatGiveUpAreNotRemembered) {
    // Unlike the loads above, this one ends without asking anything; the check for no questions
    // further down covers it as well as the row's preload.
    Await(assets.LoadAsset<Node>(late, "tag")->loadTask);
    EnterStartUpScene();
    AssetItem<Node> row;
    row.value = late;
    Await(row.PreloadAsset());
    EXPECT_FALSE(row.GetValue());
    EXPECT_TRUE(questions.empty());

    AddTemplate("Late", "name: Late");
    Await(row.PreloadAsset());
    EXPECT_TRUE(row.GetValue());
}

TEST_F(AssetManagerTest, ASecondPreloadOfARowWaitsForTheFirst) {
    AddData("Fleet", "{ class: TableAddressables, items: [{ key: boat, value: Boat }] }");
    const auto fleet = LoadData<TableAddressables>("Fleet");
    fleet->At("boat").PreloadAsset();
    // If the second call returned at once instead of waiting, the row would still have no value
    // here.
    Await(fleet->At("boat").PreloadAsset());
    EXPECT_EQ(fleet->At("boat").GetValue()->name, "Boat");

    fleet->UnloadAll();
    EXPECT_FALSE(fleet->At("boat").GetValue());
    EXPECT_TRUE(fleet->At("boat").PreloadAsset().IsRunning());
}

TEST_F(AssetManagerTest, PicturesAreDownloadedOnceAndFallBackWhenAsked) {
    assets.LoadIcon("kit/glow");
    EXPECT_EQ(Await(assets.LoadIcon("kit/glow")).Name(), "kit/glow");
    EXPECT_TRUE(assets.LoadIcon("kit/glow").IsDone());
    EXPECT_FALSE(Await(assets.LoadIcon("gone", "", false)));
    EXPECT_EQ(Await(assets.LoadIcon("gone")).Name(), "kit/circle");
    EXPECT_EQ(Await(assets.LoadIcon("", "", false)).Name(), "kit/circle");
    // The cached glow is requested once for three calls. The failed picture is requested again on
    // its second use, and the empty url takes the cached circle without a download, even with
    // false as the last argument.
    EXPECT_THAT(downloads, ElementsAre("kit/glow", "gone", "gone", "kit/circle"));
}

TEST_F(AssetManagerTest, AReloginDuringItsDownloadDoesNotCostTheFallbackPicture) {
    const auto interrupted = assets.LoadIcon("gone");
    // The second download is that of the fallback picture, so the cancellation strikes exactly
    // while it is under way.
    ASSERT_TRUE(RunUntil([&] { return downloads.size() == 2; }));
    CancelLoginFlows();
    EXPECT_TRUE(interrupted.IsCancelled());
    EXPECT_EQ(Await(assets.LoadIcon("gone")).Name(), "kit/circle");
}

TEST_F(AssetManagerTest, TheFallbackPictureIsTriedOnce) {
    GameParams::Instance().BROKEN_PHOTO = "also gone";
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(Await(assets.LoadIcon("gone")));
    // The missing picture is tried in both rounds, but its failed fallback only in the first.
    EXPECT_THAT(downloads, ElementsAre("gone", "also gone", "gone"));
}

}  // namespace
}  // namespace Scripts
