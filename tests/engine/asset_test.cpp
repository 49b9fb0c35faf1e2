/*
 * Loads templates, sprites and sounds by name and follows each operation from loading to success
 * or failure. A load ends with a result that is read by type, or with an error text. Pictures are
 * a separate matter: they are decoded when a visible display exists and are held until the
 * operation is released.
 */
#include <gmock/gmock.h>

#include "engine/assets/asset_operation.h"
#include "engine/audio/audio_clip.h"
#include "engine/canvas/image.h"
#include "engine/display/display.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

// A display that claims to be visible but draws nothing. Constructing one is enough to have
// pictures decoded, as the test never hands it to anyone. Asking for its renderer throws, so
// unexpected drawing cannot pass unnoticed.
class WatchedDisplay final : public Display {
    std::vector<DisplayEvent> PollEvents() override { return {}; }
    void Present() override {}
    bool IsVisible() const override { return true; }
    Renderer& GetRenderer() override { throw std::logic_error("Nothing is drawn here"); }
};

class AssetTest : public EngineTest {
protected:
    AssetTest() {
        // The coin sits on an inactive child, so a load must also look for pictures in parts that
        // are not shown.
        AddTemplate("Prize", "{ Image: {}, children: [{ active: false, Image: { sprite: kit/icon_coin } }] }");
    }

    std::shared_ptr<AssetOperation> Load(const std::string& name) {
        auto operation = AssetOperation::Start(AssetReference(name));
        // Even a name that does not exist starts out as loading. Callers check the final status
        // themselves, because the task ends on failure too.
        EXPECT_EQ(operation->Status(), AssetStatus::Loading);
        // Pictures decode in real time, so the limit on virtual time is generous.
        EXPECT_TRUE(RunUntil([&] { return operation->AsTask().IsDone(); }, 1e6));
        return operation;
    }

    static bool IsKitDecoded() { return Sprite::Find("kit/icon_coin").Frame().texture->IsLoaded(); }
};

TEST_F(AssetTest, ALoadKeepsItsPicturesUntilItIsReleased) {
    const WatchedDisplay display;
    const auto operation = Load("Prize");
    EXPECT_EQ(operation->Status(), AssetStatus::Succeeded);
    EXPECT_EQ(operation->Progress(), 1);
    // The result is the shared template's own component, not a copy. Asking for a type the asset
    // does not have gives an empty value, as with the sprite below.
    EXPECT_EQ(operation->Result<Ref<Image>>(), LoadTemplate("Prize")->Get<Image>());
    EXPECT_FALSE(operation->Result<Sprite>());
    EXPECT_TRUE(IsKitDecoded());

    operation->Release();
    EXPECT_FALSE(operation->Result<Ref<Node>>());
    EXPECT_FALSE(IsKitDecoded());
}

TEST_F(AssetTest, NothingIsDecodedWhenNobodyWatches) {
    const auto display = Display::OpenHeadless();
    const auto operation = Load("Prize");
    // Showing the child and running a frame gives the picture every reason to decode except a
    // viewer.
    Instantiate(operation->Result<Ref<Node>>())->Child(0)->SetActive(true);
    RunFrames();
    display->Present();
    EXPECT_FALSE(IsKitDecoded());
}

TEST_F(AssetTest, SoundsAndSpritesLoadByName) {
    const auto click = Load("sfx_common_click")->Result<std::shared_ptr<AudioClip>>();
    // The next check dereferences the clip, so an empty result must stop the test here.
    ASSERT_TRUE(click);
    EXPECT_GT(click->Length(), 0);
    EXPECT_EQ(Load("kit/icon_coin")->Result<Sprite>().Name(), "kit/icon_coin");
}

TEST_F(AssetTest, FailuresSayWhatAndWhere) {
    AddTemplate("Broken", "name: Broken\nImage: { sprite: kit/unicorn }");
    for (const auto& [name, error] : {std::pair{"Broken", "Broken:2"}, {"Nowhere", "no asset 'Nowhere'"}}) {
        const auto operation = Load(name);
        EXPECT_EQ(operation->Status(), AssetStatus::Failed);
        EXPECT_THAT(operation->Error(), testing::HasSubstr(error));
        EXPECT_FALSE(operation->Result<Ref<Node>>());
    }
    AssetReference reference;
    // A reference built in code accepts an unknown name and fails on loading, but one read from
    // data is rejected while it is being read.
    EXPECT_THROW(ReadValue(Value::Parse("Nowhere", "table"), reference), LoadError);
}

}  // namespace
}  // namespace engine
