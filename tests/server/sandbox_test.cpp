/*
 * These tests call the server's sandbox routes in process, without a network. A sandbox login
 * yields the access token that the graph routes demand, and creating a link yields an address
 * whose path leads back to the original. The telemetry test builds its own GameServer, because
 * which signatures count as valid depends on the secret passed to it.
 */
#include "tests/server/server_test.h"

namespace server {

using SandboxTest = ServerTest;

TEST_F(SandboxTest, TheGraphKnowsAnAccountItsFriendsAndTheirPictures) {
    const auto accounts = Sandbox("accounts")["accounts"];
    const auto query = "?access_token=" +
                       Sandbox("social/login", {{"accountId", accounts[0]["id"]}})["accessToken"].get<std::string>();
    EXPECT_EQ(Sandbox("graph/me" + query)["name"], accounts[0]["name"]);

    const auto friends = Sandbox("graph/me/friends" + query)["data"];
    // More friends than accounts means that the list cannot consist of the other accounts alone.
    EXPECT_GT(friends.size(), accounts.size());
    for (const auto& profile : friends) {
        EXPECT_NE(profile["id"], accounts[0]["id"]);
        const auto picture = "/sandbox/graph/" + profile["id"].get<std::string>() + "/picture";
        EXPECT_EQ(game.Handle({"GET", picture + query}).contentType, "image/png");
        EXPECT_EQ(game.Handle({"GET", picture}).status, 401);
    }
}

TEST_F(SandboxTest, AShortLinkLeadsBackToTheLongOne) {
    const Json link = {{"link", "https://invite.example?token=abc"}};
    const std::string shortLink = Sandbox("links", link)["shortLink"];
    // Cutting at "links/" drops whatever precedes it, since Sandbox puts "/sandbox/" in front
    // again. With no body the call is a GET.
    EXPECT_EQ(Sandbox(shortLink.substr(shortLink.find("links/"))), link);
    EXPECT_TRUE(Sandbox("links/guess").contains("error"));
}

TEST(TelemetrySinkTest, OnlyBatchesSignedThroughoutAreKept) {
    // Signed with "sesame" by another implementation of HMAC and form encoding.
    const std::string sound =
        "events=%5B%7B%22event%22%3A%22a+b%2Ac~%5Cu00e9%22%2C%22Z%22%3A%22%7B%5C%22id%5C%22%3A1%7D%22%2C%22si"
        "gnature%22%3A%22WdtQMbFEky99PTDf2RBvMAJ0H%2FI%3D%22%7D%5D&appId=z&signature=OYG0p0hM%2BXUNihAK5TtRaP"
        "TEYUU%3D";
    const std::string withForgedEvent =
        "events=%5B%7B%22event%22%3A%22a+b%2Ac~%5Cu00e9%22%2C%22Z%22%3A%22%7B%5C%22id%5C%22%3A1%7D%22%2C%22si"
        "gnature%22%3A%22x%22%7D%5D&appId=z&signature=YrQ%2Bj57F%2FwN8WIPZ8%2FAn9OESZf0%3D";
    GameServer game({.telemetrySecret = "sesame"});
    const auto verdict = [&game](const std::string& form) {
        return game.Handle({"POST", "/sandbox/api/events/logBatchEvent/", {}, form}).body;
    };
    // Three ways to fail: a wrong signature inside an event, a field added after signing, and an
    // empty form.
    for (const auto& form : {withForgedEvent, sound + "&platform=other", std::string()}) {
        EXPECT_EQ(verdict(form), R"({"authentication":false,"success":false})") << form;
    }
    EXPECT_EQ(verdict(sound), R"({"authentication":true,"success":true})");
    // ElementsAre with one matcher demands exactly one stored event, so the refused batches left
    // nothing behind.
    EXPECT_THAT(Control(game).TelemetryEvents(), testing::ElementsAre(testing::HasSubstr("a b*c~")));
}

}  // namespace server
