#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/headers.h"

namespace platform {

/// Any of them may be left out, and any of them may close or let go of the socket.
struct WebSocketHandlers {
    std::function<void()> onOpen;
    std::function<void(const std::string& text)> onText;
    std::function<void(const std::string& bytes)> onBinary;
    /// An orderly close, by either side.
    std::function<void(int code, const std::string& text)> onClosed;
    /// The socket could not be opened, or broke. A refused handshake reads "... Status Code: 401".
    std::function<void(const std::string& reason)> onError;
};

/// A socket that listens. It ends with one close or one error; letting go of it cuts the connection silently.
class WebSocket {
public:
    WebSocket(std::string url, Headers headers, WebSocketHandlers handlers);

    const std::string& Url() const { return url; }
    const Headers& RequestHeaders() const { return headers; }

    /// Asks for an orderly close. No message is delivered from here on.
    void Close() { isClosing = true; }
    bool IsClosing() const { return isClosing; }
    bool HasEnded() const { return hasEnded; }

    // For the client that carries the socket.
    void ReportOpen() const;
    void ReportText(const std::string& text) const;
    void ReportBinary(const std::string& bytes) const;
    void ReportClosed(int code, const std::string& text);
    void ReportError(const std::string& reason);
    void ReportRefused(int httpStatus);

    static constexpr int kNormalClosure = 1000;

private:
    bool IsListening() const { return !isClosing && !hasEnded; }

    std::string url;
    Headers headers;
    WebSocketHandlers handlers;
    bool isClosing = false;
    bool hasEnded = false;
};

class WebSocketClient {
public:
    virtual ~WebSocketClient() = default;

    /// Opens a ws: or wss: address. Every event, even a malformed address, arrives from a later Poll().
    [[nodiscard]] std::shared_ptr<WebSocket> Open(std::string url, Headers headers, WebSocketHandlers handlers);

    virtual void Poll() = 0;

protected:
    /// Keep only a weak pointer, and lock it while reporting.
    virtual void Carry(const std::shared_ptr<WebSocket>& socket) = 0;
};

}  // namespace platform
