#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/prelude.h"

namespace platform {
class WebSocket;
}

namespace Scripts {

/// One push channel. It reconnects after an error without a status and once after a 401, but never after a close.
/// Letting go of it closes it.
class WebSocketSubscription : public Object {
public:
    using MessageHandler = std::function<void(const std::string& message)>;

    WebSocketSubscription(std::string url, MessageHandler onMessage);
    void Close();

private:
    void WebsocketConnect();
    void OnErrorWebSocket(const std::string& reason);
    Task<> ReconnectAfterPause();

    /// A reconnect has answered a 401 since the last channel was created.
    static inline PerRun<bool> isSocketRefreshToken;

    std::string url;
    MessageHandler onMessage;
    std::shared_ptr<platform::WebSocket> webSocket;
    bool hasReconnectedSinceOpen = false;
};

/// The logged-in player's two push channels. Messages that come before the game has loaded are dropped.
class WebSocketListener {
public:
    using MessageHandler = WebSocketSubscription::MessageHandler;

    static inline PerRun<MessageHandler> OnNotificationMessage;

    /// Opens the channel of the player's own notices, in place of an earlier login's.
    static void NotificationSubscription();

    /// Follows another player, in place of the one followed so far.
    static void SubscribeToUser(const std::string& globalId, MessageHandler onMessage);
    static void UnsubscribeFromUser();

private:
    static inline PerRun<std::shared_ptr<WebSocketSubscription>> NotificationListener;
    static inline PerRun<std::shared_ptr<WebSocketSubscription>> UserListener;
};

}  // namespace Scripts
