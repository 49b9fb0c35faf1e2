/*
 * Plays the server's side of the web sockets and checks which addresses are opened, which errors
 * lead to a new socket and which sockets may still deliver text. WebSocketListener keeps one
 * channel for notices and one for a chosen user, and subscribing again replaces the channel of
 * that kind. Notices go on to WebSocketDataCaster, which turns them into typed payloads by their
 * action. Counts of opened sockets include the one from the fixture's constructor.
 */
#include "backend/push/web_socket_data_caster.h"
#include "backend/push/web_socket_listener.h"
#include "core/state/game_state.h"
#include "core/state/inventory.h"
#include "tests/backend/backend_test.h"

namespace Scripts {
namespace {

class PushChannelTest : public BackendTest {
protected:
    // The partition goes into the address, so it has to be set before the subscription. Here it
    // yields the path `/3`.
    PushChannelTest() {
        Api().user.partition = 3;
        WebSocketListener::NotificationSubscription();
    }

    // The list holds weak references, so the result is null once nobody owns the socket any more.
    // At least one socket must have been opened.
    std::shared_ptr<platform::WebSocket> Newest() const { return phone.webSockets->sockets.back().lock(); }
    std::size_t Opened() const { return phone.webSockets->sockets.size(); }
};

TEST_F(PushChannelTest, A401IsAnsweredOnceAndOtherStatusesAndClosesNever) {
    EXPECT_EQ(Newest()->Url(), "wss://game.test/3");
    // The first 401 opens a second socket. The next one arrives on that new socket and opens
    // nothing.
    Newest()->ReportRefused(401);
    Newest()->ReportRefused(401);
    EXPECT_EQ(Opened(), 2U);

    // This subscription opens the third socket and the next one the fourth, so neither the 500 nor
    // the close may add any.
    WebSocketListener::NotificationSubscription();
    Newest()->ReportRefused(500);
    WebSocketListener::NotificationSubscription();
    Newest()->ReportClosed(1001, "Going away");
    // Longer than the delay of about a second before a repeated reconnect, so a late one would be
    // counted too.
    RunSeconds(5);
    EXPECT_EQ(Opened(), 4U);
}

TEST_F(PushChannelTest, EveryPartitionInAnAddressIsThePlayersNumber) {
    Spawn(
        R"(ServerSelector: { ServersPath: { ServersPathData: { WebSockets: "wss://partition.game.test/partition" } } })");
    // A whole number is written without decimals, a fraction keeps them, and a missing partition
    // counts as 0.
    for (const auto& [partition, number] :
         {std::pair{std::optional(3.0), "3"}, {std::optional(2.5), "2.5"}, {std::nullopt, "0"}}) {
        Api().user.partition = partition;
        WebSocketListener::NotificationSubscription();
        EXPECT_EQ(Newest()->Url(), fmt::format("wss://{0}.game.test/{0}/{0}", number));
        // The replacement covers the finished address, including the user's id: with partition 3,
        // `partition-7` ends up as `3-7`.
        WebSocketListener::SubscribeToUser("partition-7", {});
        EXPECT_EQ(Newest()->Url(), fmt::format("wss://{0}.game.test/{0}/{0}/{0}-7", number));
    }
}

TEST_F(PushChannelTest, TheStatusIsReadDigitByDigitFromTheReason) {
    // Each digit after the marker logs one IsDigit line, three for 401 and two for 50. With no
    // digits the code stays empty and the reconnect counts as "other", while 50 is a number that
    // leads to no reconnect at all.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"Handshake failed. Status Code: 401 Unauthorized",
         {"Websocket error reason clear: Status Code: 401 Unauthorized", "Websocket error IsDigit",
          "Websocket error IsDigit", "Websocket error IsDigit", "Websocket error isNum",
          "Websocket error codeString = 401", "Websocket error code = 401, isSocketRefreshToken = False",
          "Websocket reconnect 401!"}},
        {"Status Code: 50",
         {"Websocket error reason clear: Status Code: 50", "Websocket error IsDigit", "Websocket error IsDigit",
          "Websocket error isNum", "Websocket error codeString = 50",
          "Websocket error code = 50, isSocketRefreshToken = False"}},
        {"Status Code: none",
         {"Websocket error reason clear: Status Code: none",
          "Websocket error codeString = ", "Websocket reconnect other!"}},
        {"Connection reset", {"Websocket error codeString = ", "Websocket reconnect other!"}},
    };
    for (const auto& [reason, lines] : cases) {
        // Each reason starts on a fresh channel, so an earlier reconnect does not change the
        // lines. The log is cleared afterwards to drop what subscribing wrote.
        WebSocketListener::NotificationSubscription();
        logged.clear();
        Newest()->ReportError(reason);
        std::vector<std::string> diagnostics;
        for (const auto& message : logged) {
            // Past the caller's tag.
            const auto text = message.text.substr(message.text.find("] : ") + 4);
            if (text.starts_with("Websocket error") || text.starts_with("Websocket reconnect")) {
                diagnostics.push_back(text);
            }
        }
        // This has to stop the test, since front() and begin() + 1 below need at least one line.
        ASSERT_FALSE(diagnostics.empty()) << reason;
        EXPECT_EQ(diagnostics.front(), std::string("Websocket error! ") + reason);
        EXPECT_THAT(std::vector(diagnostics.begin() + 1, diagnostics.end()), testing::ElementsAreArray(lines))
            << reason;
    }
}

TEST_F(PushChannelTest, OnlyTheFirstReconnectInARowIsImmediate) {
    Newest()->ReportError("No route to host");
    // The first error reconnected at once and opened the second socket. This one has to wait:
    // nothing new after 0.9 seconds, a third socket by 1.1.
    Newest()->ReportError("No route to host");
    RunSeconds(0.9);
    EXPECT_EQ(Opened(), 2U);
    RunSeconds(0.2);
    EXPECT_EQ(Opened(), 3U);

    // A successful opening ends the row, so the next error reconnects at once again.
    Newest()->ReportOpen();
    Newest()->ReportError("Connection reset");
    EXPECT_EQ(Opened(), 4U);
}

TEST_F(PushChannelTest, OnlyTheCurrentChannelsOfALoadedGameAreHeard) {
    std::vector<std::string> heard;
    *WebSocketListener::OnNotificationMessage = [&](const std::string& text) { heard.push_back("notice " + text); };
    const auto earlier = Newest();
    // Dropped, because the game is not loaded yet.
    earlier->ReportText("early");
    *GameState::IsGameLoaded = true;
    WebSocketListener::NotificationSubscription();
    // The new subscription has replaced this socket, so its text is ignored and its error below
    // opens no replacement.
    earlier->ReportText("stale");
    earlier->ReportError("Connection reset");
    Newest()->ReportText("one");
    WebSocketListener::SubscribeToUser("otto", [&](const std::string& text) { heard.push_back("target " + text); });
    Newest()->ReportText("two");
    EXPECT_THAT(heard, testing::ElementsAre("notice one", "target two"));
    EXPECT_EQ(Newest()->Url(), "wss://game.test/3/otto");
    // One socket from the fixture, one from subscribing again and one for the user.
    EXPECT_EQ(Opened(), 3U);
}

TEST_F(PushChannelTest, ANoticeRefreshesTheInventoryAndAnythingElseIsDropped) {
    WebSocketDataCaster caster;
    caster.Add<NotifyPayload>("giftReceived");
    int applied = 0;
    NotifyPayload::onReceiveNotififcation->Add(nullptr, [&] { ++applied; });
    replies = {Data(R"({"coins":12})")};
    // The first four are dropped with one error each: no object, broken JSON, a missing payload
    // and an action that was not added. The last is complete and starts the one inventory fetch
    // there is a reply for.
    for (const auto* message : {"[]", "{", R"({"action":"giftReceived"})", R"({"action":"waved","payload":{}})",
                                R"({"action":"giftReceived","payload":{"zandorInfo":{"username":"Ada"}}})"}) {
        caster.OnReceiveData(message);
    }
    // The fetch is not awaited here, so it needs some frames to finish before its effects are
    // checked.
    RunFrames(3);
    EXPECT_EQ(TakeLogged(LogType::Error).size(), 4U);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(Inventory::Instance().Coins.Value(), 12);
}

}  // namespace
}  // namespace Scripts
