#include "backend/push/web_socket_listener.h"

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

std::string NotificationAddress() {
    const auto partition = fmt::to_string(RequestManager::Instance().user.partition.value_or(0));
    return boost::replace_all_copy(ServerSelector::Servers().WebSockets, "partition", partition) + "/" + partition;
}

/// The status of a refused handshake: the first digits after "Status Code:".
std::optional<int> HandshakeStatus(std::string_view reason) {
    const auto label = reason.find("Status Code:");
    if (label == std::string_view::npos) return std::nullopt;
    Logger::Log(fmt::format("Websocket error reason clear: {}", reason.substr(label)));
    const auto digits = std::min(reason.find_first_of("0123456789", label), reason.size());
    int status = 0;
    const auto parsed = std::from_chars(reason.data() + digits, reason.data() + reason.size(), status);
    return parsed.ec == std::errc() ? std::optional(status) : std::nullopt;
}

void DeliverPushedText(const WebSocketListener::MessageHandler& handler, const std::string& message) {
    Logger::Log("Websocket OnReceiveNotification()");
    if (!*GameState::IsGameLoaded || *RequestManager::IsReloginRunning) return;
    Logger::Log("Notification result = " + message);
    RunLogged([&] { handler(message); });
}

void CloseChannel(std::shared_ptr<WebSocketSubscription>& channel) {
    if (const auto open = std::exchange(channel, nullptr)) open->Close();
}

}  // namespace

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
    const platform::Headers headers{{"Authorization", "Bearer " + RequestManager::authData->accessToken}};
    webSocket = platform::Current().webSockets->Open(url, headers, std::move(handlers));
    Logger::Log("Websocket connect");
}

void WebSocketSubscription::OnErrorWebSocket(const std::string& reason) {
    Logger::LogError("Websocket error! " + reason);
    const auto status = HandshakeStatus(reason);
    Logger::Log("Websocket error codeString = " + (status ? std::to_string(*status) : ""));
    if (!status) {
        Logger::Log("Websocket reconnect other!");
        if (std::exchange(hasReconnectedSinceOpen, true)) {
            ReconnectAfterPause();
        } else {
            WebsocketConnect();
        }
        return;
    }
    Logger::Log(fmt::format("Websocket error code = {}, isSocketRefreshToken = {}", *status,
                            *isSocketRefreshToken ? "True" : "False"));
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
    const auto forward = [](const std::string& message) {
        if (*OnNotificationMessage) (*OnNotificationMessage)(message);
    };
    *NotificationListener = std::make_shared<WebSocketSubscription>(NotificationAddress(), forward);
}

void WebSocketListener::SubscribeToUser(const std::string& globalId, MessageHandler onMessage) {
    CloseChannel(*UserListener);
    *UserListener = std::make_shared<WebSocketSubscription>(
        NotificationAddress() + "/" + platform::FormEncode(globalId), std::move(onMessage));
}

void WebSocketListener::UnsubscribeFromUser() { CloseChannel(*UserListener); }

}  // namespace Scripts
