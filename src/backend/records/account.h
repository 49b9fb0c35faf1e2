#pragma once

#include <optional>
#include <string>

#include "engine/data/fields.h"

namespace Scripts {

struct AuthPayload {
    std::string accessToken;
    std::string refreshToken;
    /// Seconds for which the access token holds.
    int expiresIn = 0;
    FIELDS(accessToken, refreshToken, expiresIn)
};

/// Who the logged-in player is.
struct UserData {
    std::string globalID;
    std::string username;
    std::string photo;
    /// Part of the push channel's address.
    std::optional<double> partition;
    std::string facebookId;
    FIELDS(globalID, username, photo, partition, facebookId)
};

struct ServerTimeData {
    int serverTime = 0;
    FIELDS(serverTime)
};

/// Stands for the inviting player in an invite link.
struct DeepLinkToken {
    std::string token;
    FIELDS(token)
};

}  // namespace Scripts
