#pragma once

#include <string>

#include "server/support/json.h"

namespace server {

/// The server is not sharded, but the game builds its channel addresses from this.
inline constexpr int kPartition = 1;

/// A push that waits for its transaction to commit.
struct Notice {
    std::string receiver;
    /// The player whose channel carries `action` as bare text; empty for the receiver's own channel.
    std::string channel;
    std::string action;
    /// `zandorInfo.photo` holds an avatar's name until the subscriber's address for the server is known.
    Json payload;
};

}  // namespace server
