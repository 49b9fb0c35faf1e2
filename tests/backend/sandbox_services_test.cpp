/*
 * Covers the sandbox's own launch links and system sheets. A short link is resolved by a request
 * to the server and handed to one listener, while dialogs and share sheets appear one after
 * another and take the focus for as long as they are open.
 */
#include "engine/controls/button.h"
#include "platform/link_service.h"
#include "platform/share_sheet.h"
#include "platform/system_dialog.h"
#include "tests/backend/backend_test.h"

namespace Scripts {
namespace {

using SandboxServicesTest = BackendTest;

TEST_F(SandboxServicesTest, AShortLaunchLinkIsResolvedByThePresentServerAndDeliveredOnce) {
    auto services = phone.MakeServices();
    replies = {Body(R"({"link":"https://zandor.example?token=abc"})")};
    // The link names another host, but the request goes to the present server. The slash in
    // `c0de/..` is escaped as %2F, so the id stays a single path segment.
    platform::AddSandboxServices(services, {"https://game.test", "http://127.0.0.1:9/sandbox/links/c0de/.."});
    const platform::Installation launched(services);
    RunFrames(2);
    EXPECT_EQ(phone.http->requests.at(0).url, "https://game.test/sandbox/links/c0de%2F..");

    std::vector<std::string> received;
    // The first listener takes the link, and the second must hear nothing.
    for (int listener = 0; listener < 2; ++listener) {
        services.links->Listen([&](const std::string& link) { received.push_back(link); });
        RunFrames();
    }
    EXPECT_THAT(received, testing::ElementsAre("https://zandor.example?token=abc"));
}

TEST_F(SandboxServicesTest, SheetsTakeTurnsAndGiveTheFocusBackBeforeTheyAnswer) {
    std::optional<bool> focusAtAnswer;
    // The focus is read inside the answer's callback, to show that it has returned before the
    // game's code runs, even with another sheet waiting.
    platform::Current().dialog->Show("", "Having fun?", {"Yes", [&] { focusAtAnswer = runtime->HasFocus(); }}, {"No"});
    platform::Current().shareSheet->Share("Join me", "Share");
    EXPECT_FALSE(runtime->HasFocus());
    for (const auto* choice : {"Positive", "Copy"}) {
        // Two sheets were requested, but just the two buttons of the current one exist. The second
        // sheet appears after the first is answered and a frame has passed.
        EXPECT_EQ(FindObjectsOfType<Button>().size(), 2U) << choice;
        FindNode(choice)->Get<Button>()->Press();
        RunFrames();
    }
    EXPECT_EQ(focusAtAnswer, true);
    EXPECT_EQ(phone.clipboard->text, "Join me");
    EXPECT_TRUE(runtime->HasFocus());
}

}  // namespace
}  // namespace Scripts
