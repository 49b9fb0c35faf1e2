#include "app/world_fault_window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/canvas/coordinates.h"
#include "engine/canvas/label.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"

namespace Scripts {
namespace {

using Cause = server::UnusableWorld::Cause;
using testing::HasSubstr;

class WorldFaultWindowTest : public testing::Test {
protected:
    void Open(Cause cause) {
        window.reset();
        window.emplace(clock, *display, world, cause);
        RunFrames(2);
    }

    void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            clock.Pass(1.0 / 60);
            window->Frame();
        }
    }

    static engine::Ref<engine::Node> Part(const std::string& name) {
        return engine::FindNode("WorldFault_Sheet")->Find("Panel")->Find(name);
    }

    static const engine::Label& TextOf(const std::string& name) { return *Part(name)->Get<engine::Label>(); }

    // Long enough that it cannot stand on one line of the sheet.
    const std::filesystem::path world =
        "/home/somebody/.local/share/a-folder-with-a-rather-long-name/zandor/world.sqlite";
    engine::VirtualClock clock;
    std::unique_ptr<engine::Display> display = engine::Display::OpenHeadless(engine::Vec2(540, 960));
    std::optional<WorldFaultWindow> window;
};

TEST_F(WorldFaultWindowTest, SaysWhatWentWrongNamesTheWholeFileAndWhatToDo) {
    for (const auto& [cause, problem, remedy] :
         {std::tuple{Cause::Damaged, "is damaged", "move that file somewhere else"},
          {Cause::Forbidden, "not allowed to read or change", "Give yourself the right"},
          {Cause::InUse, "Another program is using", "Close that program"}}) {
        SCOPED_TRACE(problem);
        Open(cause);
        EXPECT_EQ(engine::PlainText(TextOf("Title").Text()), "Your world could not be opened");
        auto message = engine::PlainText(TextOf("Message").Text());
        EXPECT_THAT(message, HasSubstr(problem));
        EXPECT_THAT(message, HasSubstr(remedy));
        EXPECT_THAT(message, HasSubstr("left the file as it was"));
        // The path may be broken after a slash, but never shrunk or cut.
        std::erase_if(message, [](char letter) { return letter == '\n'; });
        EXPECT_THAT(message, HasSubstr(world.string()));
        EXPECT_EQ(TextOf("Message").Layout().size, TextOf("Message").size);
    }
}

TEST_F(WorldFaultWindowTest, ItsButtonQuits) {
    Open(Cause::Damaged);
    EXPECT_EQ(engine::PlainText(Part("Quit")->Find("Text")->Get<engine::Label>()->Text()), "Quit");
    const auto button = engine::ScreenRectOf(*Part("Quit")).Center();
    engine::Input::PointerDown(button);
    RunFrames(2);
    engine::Input::PointerUp(button);
    RunFrames(3);
    EXPECT_TRUE(window->HasQuit());
}

}  // namespace
}  // namespace Scripts
