#pragma once

#include <memory>

namespace platform {

class WebSocketClient;

/// ws and wss over the network, with certificates and host names verified.
std::shared_ptr<WebSocketClient> MakeBeastWebSocketClient();

}  // namespace platform
