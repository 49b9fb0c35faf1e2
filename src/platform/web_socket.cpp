/*
 * Passes what a client learns about a connection on to the socket's handlers. Messages stop as
 * soon as the socket is closing or has ended, while its ending is reported once, even after
 * Close().
 */
#include "platform/web_socket.h"

#include <utility>

#include <fmt/format.h>

namespace platform {

WebSocket::WebSocket(std::string url, Headers headers, WebSocketHandlers handlers)
    : url(std::move(url)), headers(std::move(headers)), handlers(std::move(handlers)) {}

void WebSocket::ReportOpen() const {
    if (IsListening() && handlers.onOpen) handlers.onOpen();
}

void WebSocket::ReportText(const std::string& text) const {
    if (IsListening() && handlers.onText) handlers.onText(text);
}

void WebSocket::ReportBinary(const std::string& bytes) const {
    if (IsListening() && handlers.onBinary) handlers.onBinary(bytes);
}

// The flag is set before the handler runs, so a second close or error is dropped, even one
// reported from inside the handler.
void WebSocket::ReportClosed(int code, const std::string& text) {
    if (!std::exchange(hasEnded, true) && handlers.onClosed) handlers.onClosed(code, text);
}

void WebSocket::ReportError(const std::string& reason) {
    if (!std::exchange(hasEnded, true) && handlers.onError) handlers.onError(reason);
}

// Goes through ReportError, so a refusal uses up the socket's one ending.
void WebSocket::ReportRefused(int httpStatus) {
    ReportError(fmt::format("The server refused the handshake. Status Code: {}", httpStatus));
}

std::shared_ptr<WebSocket> WebSocketClient::Open(std::string url, Headers headers, WebSocketHandlers handlers) {
    auto socket = std::make_shared<WebSocket>(std::move(url), std::move(headers), std::move(handlers));
    // The client is to keep only a weak pointer, so the returned one decides how long the socket
    // lives.
    Carry(socket);
    return socket;
}

}  // namespace platform
