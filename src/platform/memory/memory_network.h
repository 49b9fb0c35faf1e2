#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/http.h"
#include "platform/web_socket.h"

namespace platform {

/// An HTTP client whose answers a test gives.
class MemoryHttpClient final : public HttpClient {
public:
    /// Asked once per request, at the next Poll(). Without an answer the transfer stays open for the test to finish.
    std::function<std::optional<HttpResponse>(const HttpRequest&)> respond;

    /// Every request so far, oldest first.
    std::vector<HttpRequest> requests;

    /// The transfers that somebody still waits for, oldest first.
    std::vector<std::shared_ptr<HttpTransfer>> OpenTransfers() const;

    void Poll() override;

private:
    void Carry(const std::shared_ptr<HttpTransfer>& transfer) override;

    std::vector<std::weak_ptr<HttpTransfer>> transfers;
    std::size_t asked = 0;
};

/// A WebSocket client whose events a test reports on the sockets themselves.
class MemoryWebSocketClient final : public WebSocketClient {
public:
    /// Every socket so far, oldest first.
    std::vector<std::weak_ptr<WebSocket>> sockets;

    void Poll() override;

private:
    void Carry(const std::shared_ptr<WebSocket>& socket) override { sockets.push_back(socket); }
};

}  // namespace platform
