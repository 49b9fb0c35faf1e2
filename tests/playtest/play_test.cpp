/*
 * Tests the play script language by running small scripts against a hand-made canvas and comparing
 * the failure text, which is empty on success. The fixture starts a session with no first scene,
 * registers the canvas as a template and counts the clicks on one of its buttons. Scripts go
 * through a temporary file, so reading and running are tested together. Later cases cover logged
 * exceptions, the difference between killing and quitting the game, and injected network faults.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/controls/button.h"
#include "engine/data/library.h"
#include "engine/scene/scene.h"
#include "tools/playtest/script/play.h"

namespace playtest {
namespace {

using testing::HasSubstr;

// Each node has one trait that a case relies on. Wave comes after Sunk at the same spot and is
// larger, so it takes Sunk's taps. Fog is fully transparent, Abroad lies off the canvas and Ghost
// is inactive. The Quay shows 400 of the 2000 units of Berths. The first Berth spans 50 to 150
// from the top and the last 1850 to 1950, so they are never in view together.
constexpr const char* kHarbour = R"(
Canvas: {}
children:
  - { name: Fare, rect: { at: [0, 800], size: [400, 80] }, Label: { text: "<color=#FF0000>1,250</color> coins" } }
  - name: Sail
    rect: { at: [0, 600], size: 200 }
    Image: {}
    Button: {}
    children: [{ name: Caption, rect: stretch, Label: { text: Set sail } }]
  - { name: Moored, rect: { at: [-300, 600], size: 200 }, Image: {}, Button: { interactable: false } }
  - { name: Sunk, rect: { at: [300, 600], size: 200 }, Image: {}, Button: {} }
  - { name: Wave, rect: { at: [300, 600], size: 220 }, Image: {} }
  - { name: Fog, rect: { size: 10 }, Image: { raycastTarget: false }, CanvasGroup: { alpha: 0 } }
  - { name: Abroad, rect: { at: [2000, 0], size: 10 }, Image: {} }
  - { name: Ghost, active: false, Image: {} }
  - name: Quay
    rect: { size: 400 }
    Image: {}
    Mask: {}
    ScrollView: { content: ./Berths }
    children:
      - name: Berths
        rect: { anchor: top, pivot: top, size: [400, 2000] }
        children:
          - { name: Berth, rect: { at: [0, 900], size: 100 }, Label: { text: First } }
          - { name: Berth, rect: { at: [0, -900], size: 100 }, Label: { text: Last } }
)";

class PlayTest : public testing::Test {
protected:
    PlayTest() {
        session.Start({.firstScene = ""});
        AddDocument(engine::DocumentKind::Template, "Harbour", engine::Value::Parse(kHarbour, "Harbour"));
        const auto sail = engine::Instantiate(engine::LoadTemplate("Harbour"))->Find("Sail");
        // The listener refers to this fixture, whose counter shows how many taps really arrived.
        sail->Get<engine::Button>()->onClick.Add(nullptr, [this] { ++sailings; });
    }

    /// Why the script failed; empty when it passed.
    std::string FailureOf(const std::string& script) {
        const platform::TemporaryFolder folder;
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before it is read.
        std::ofstream(folder.Path() / "test.play") << script;
        try {
            // Each script gets a Play of its own, while the session and its state carry over from
            // one call to the next.
            Play(session, {}).Run(ReadStatements(folder.Path() / "test.play"));
            return "";
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    Session session{{}};
    int sailings = 0;
};

TEST_F(PlayTest, TapsGoThroughHitTesting) {
    // One tap, then two from the loop, whose count is the sum 1 + 1. The block under the inactive
    // Ghost is skipped, which makes three.
    EXPECT_EQ(FailureOf("tap Sail\nrepeat 1 + 1\ntap Button/\"Set*\"\nend\nif Ghost\ntap Sail\nend"), "");
    EXPECT_EQ(sailings, 3);
}

TEST_F(PlayTest, TrueStatementsPass) {
    // Colour tags do not count as text, and the number in Fare is read without its comma: 1000 + 5
    // * 50 is 1250. Sail has no label of its own, so its text comes from the caption below it.
    for (const auto* script : {"expect \"1,250 coins\"", "let a = 1000\nexpect number Fare == ${a} + 5 * 50",
                               "expect number Fare < 1251", "expect text Sail contains sail", "expect count Berth == 2",
                               "expect not Fog for 0.1", "set preference BET 2\nexpect preference BET 2",
                               "expect not \"Last\"\nscroll to Berth[1]\nexpect \"Last\"\nexpect not \"First\""}) {
        EXPECT_EQ(FailureOf(script), "") << script;
    }
}

TEST_F(PlayTest, AFailureSaysWhy) {
    // Pairs of a script and a part of its failure. A quoted text must fit the whole label, so
    // "1,250" alone does not find "1,250 coins". A missing node fails even a negated number check,
    // instead of making it true.
    const std::pair<const char*, const char*> cases[] = {
        {"tap Sunk within 0.1", "Wave"},
        {"tap Moored within 0.1", "not interactable"},
        {"expect Ghost within 0", "inactive"},
        {"expect Abroad within 0", "shows nothing"},
        {"expect \"1,250\" within 0", "no node fits"},
        {"expect number Fare > 1250 within 0", "it is 1250"},
        {"expect not number Nothing == 1 within 0", "no node fits"},
        {"expect not Sail for 1", "is visible"},
        {"dance", "no such step"},
        {"wait 1 2", "not expected"},
        {"repeat 2", "no end"},
    };
    for (const auto& [script, reason] : cases) EXPECT_THAT(FailureOf(script), HasSubstr(reason)) << script;
}

TEST_F(PlayTest, ALoggedExceptionFailsUnlessAllowed) {
    engine::Log::Write(engine::LogType::Exception, "Leak below deck");
    EXPECT_THAT(FailureOf("wait 0.1"), HasSubstr("Leak"));
    // The allowance lasts beyond the script that states it: the same exception, logged again
    // below, no longer fails the next script.
    EXPECT_EQ(FailureOf("allow exception Leak"), "");
    engine::Log::Write(engine::LogType::Exception, "Leak below deck");
    EXPECT_EQ(FailureOf("wait 0.1"), "");
}

TEST_F(PlayTest, OnlyAGameThatQuitsStoresAnythingOnItsWayOut) {
    struct Logbook : engine::Component {
        void OnDestroy() override { platform::Current().preferences->SetInt("signed", 1); }
    };
    // The kill goes first because quitting leaves the key in the phone's preferences, where the
    // check for its absence would then find it.
    for (const bool isKilled : {true, false}) {
        engine::Node::Create("Logbook")->Add<Logbook>();
        isKilled ? session.Kill() : session.Quit();
        EXPECT_EQ(session.phone.preferences->HasKey("signed"), !isKilled);
        // Both ways of ending leave no running game, so the next round needs a new one.
        session.Start({.firstScene = ""});
    }
}

TEST_F(PlayTest, FaultsSpoilOneRequestEach) {
    // Returns the error followed by the body, so one string serves for failed and successful
    // requests. The request gives up after 2 seconds, and waiting for up to 3 lets that timeout
    // show itself; a delay of 5 is therefore sure to end in one.
    const auto ping = [&] {
        const auto transfer = platform::Current().http->Start(
            {.url = std::string(Network::kServerUrl) + "/sandbox/ping", .timeoutSeconds = 2});
        EXPECT_TRUE(session.RunUntil([&] { return transfer->IsDone(); }, 3));
        return transfer->Response().Error() + transfer->Response().body;
    };
    // The last fault names another operation, so the ping passes it by and answers true. That also
    // shows that none of the earlier faults is still waiting.
    const std::pair<const char*, const char*> cases[] = {{"fail next */ping", "connect"},
                                                         {"fail next * reply lost", "reset"},
                                                         {"fail next * 500", "500"},
                                                         {"delay next * 5", "timeout"},
                                                         {"fail next DoSpin", "true"}};
    for (const auto& [script, outcome] : cases) {
        EXPECT_EQ(FailureOf(script), "");
        EXPECT_THAT(ping(), HasSubstr(outcome)) << script;
    }
}

}  // namespace
}  // namespace playtest
