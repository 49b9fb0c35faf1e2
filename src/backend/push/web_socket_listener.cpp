/*
 * Runs two web socket channels, one for the player's own notices and one for a followed player,
 * each addressed by the player's partition and opened with the current access token, so the login
 * comes first. Text passes a check of the game's state on its way to the channel's handler. An
 * error's reason is searched for a status, which decides between connecting again at once, after a
 * pause or not at all.
 */
#include "backend/push/web_socket_listener.h"

#include <cctype>
#include <charconv>

#include <boost/algorithm/string/replace.hpp>

#include "backend/login/auth_data.h"
#include "backend/request_manager.h"
#include "backend/server_selector.h"
#include "core/logging/logger.h"
#include "core/state/game_state.h"
#include "platform/form.h"
#include "platform/services.h"
#include "platform/web_socket.h"

namespace Scripts {
namespace {

constexpr int kUnauthorized = 401;
constexpr float kReconnectPauseSeconds = 1;

/// The player's partition, with `path` after it. A deployment may write the word "partition" where the number goes,
/// so every occurrence of it in the address becomes the number.
std::string ChannelAddress(const std::string& path) {
    const auto partition = fmt::to_string(RequestManager::Instance().user.partition.value_or(0));
    return boost::replace_all_copy(ServerSelector::Servers().WebSockets + "/" + partition + path, "partition",
                                   partition);
}

/// The first digits after "Status Code:" in an error's reason, which is how a refused handshake is reported.
std::string StatusText(std::string_view reason) {
    const auto label = reason.find("Status Code:");
    if (label == std::string_view::npos) return {};
    const auto clear = reason.substr(label);
    Logger::Log(fmt::format("Websocket error reason clear: {}", clear));
    std::string digits;
    // Stopping at the first other character after a digit keeps later numbers out: "Status Code:
    // 401, try 2" gives "401", not "4012".
    for (const char character : clear) {
        if (std::isdigit(static_cast<unsigned char>(character)) != 0) {
            Logger::Log("Websocket error IsDigit");
            digits += character;
        } else if (!digits.empty()) {
            break;
        }
    }
    if (!digits.empty()) Logger::Log("Websocket error isNum");
    return digits;
}

std::optional<int> ToStatus(const std::string& text) {
    int status = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), status);
    // Empty text and a number too large for an int both give no status, and so lead to the
    // reconnect for errors without one.
    return parsed.ec == std::errc() && parsed.ptr == text.data() + text.size() ? std::optional(status) : std::nullopt;
}

void DeliverPushedText(const WebSocketListener::MessageHandler& handler, const std::string& message) {
    Logger::Log("Websocket OnReceiveNotification()");
    // Messages that come during a relogin are dropped as well, not kept for later.
    if (!*GameState::IsGameLoaded || *RequestManager::IsReloginRunning) return;
    Logger::Log("Notification result = " + message);
    RunLogged([&] { handler(message); });
}

void CloseChannel(std::shared_ptr<WebSocketSubscription>& channel) {
    // The slot is emptied before the close, so a second call finds null and does nothing.
    if (const auto open = std::exchange(channel, nullptr)) open->Close();
}

}  // namespace

// The 401 flag is shared, so opening either channel also lets the other answer a 401 once more.
WebSocketSubscription::WebSocketSubscription(std::string url, MessageHandler onMessage)
    : url(std::move(url)), onMessage(std::move(onMessage)) {
    *isSocketRefreshToken = false;
    WebsocketConnect();
}

void WebSocketSubscription::Close() {
    webSocket->Close();
    Expire();
}

void WebSocketSubscription::WebsocketConnect() {
    Logger::Log("Websocket url = " + url);
    const Ref self(this);
    platform::WebSocketHandlers handlers;
    handlers.onOpen = [self] {
        Logger::Log("Websocket opened");
        if (self) self->hasReconnectedSinceOpen = false;
    };
    handlers.onText = std::bind_front(DeliverPushedText, onMessage);
    handlers.onBinary = [](const std::string& bytes) {
        Logger::Log(fmt::format("Websocket OnBinary(). {} bytes", bytes.size()));
    };
    handlers.onClosed = [](int code, const std::string& text) {
        Logger::Log(fmt::format("Websocket closed. Code = {}: {}", code, text));
    };
    handlers.onError = [self](const std::string& reason) {
        if (self) self->OnErrorWebSocket(reason);
    };
    Logger::Log("Websocket connecting...");
    // Read at each connect, so a reconnect carries whatever token authData holds by then.
    const platform::Headers headers{{"Authorization", "Bearer " + RequestManager::authData->accessToken}};
    webSocket = platform::Current().webSockets->Open(url, headers, std::move(handlers));
    Logger::Log("Websocket connect");
}

void WebSocketSubscription::OnErrorWebSocket(const std::string& reason) {
    Logger::LogError("Websocket error! " + reason);
    const auto statusText = StatusText(reason);
    Logger::Log("Websocket error codeString = " + statusText);
    const auto status = ToStatus(statusText);
    if (!status) {
        Logger::Log("Websocket reconnect other!");
        // The first error since the last opening reconnects at once and sets the flag; while the
        // server stays down, the following ones wait a second each, which keeps failures from
        // looping without rest.
        if (std::exchange(hasReconnectedSinceOpen, true)) {
            ReconnectAfterPause();
        } else {
            WebsocketConnect();
        }
        return;
    }
    Logger::Log(fmt::format("Websocket error code = {}, isSocketRefreshToken = {}", *status,
                            *isSocketRefreshToken ? "True" : "False"));
    // The exchange runs for a 401 only, so a 500 neither reconnects nor uses up the flag. The
    // first 401 sets it and reconnects; the next finds it true, and the channel stays down.
    if (status == kUnauthorized && !std::exchange(*isSocketRefreshToken, true)) {
        Logger::Log("Websocket reconnect 401!");
        WebsocketConnect();
    }
}

Task<> WebSocketSubscription::ReconnectAfterPause() {
    co_await DelayRealtime(kReconnectPauseSeconds);
    WebsocketConnect();
}

void WebSocketListener::NotificationSubscription() {
    CloseChannel(*NotificationListener);
    // The handler is looked up for each message, so it can be set or replaced after the channel
    // opens; without one the message is dropped.
    const auto forward = [](const std::string& message) {
        if (*OnNotificationMessage) (*OnNotificationMessage)(message);
    };
    *NotificationListener = std::make_shared<WebSocketSubscription>(ChannelAddress(""), forward);
}

void WebSocketListener::SubscribeToUser(const std::string& globalId, MessageHandler onMessage) {
    CloseChannel(*UserListener);
    *UserListener = std::make_shared<WebSocketSubscription>(ChannelAddress("/" + platform::FormEncode(globalId)),
                                                            std::move(onMessage));
}

void WebSocketListener::UnsubscribeFromUser() { CloseChannel(*UserListener); }

}  // namespace Scripts
