#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/records/account.h"

namespace Scripts {

/// The login record: all that the device needs to come back as the same player. It is kept in the credential store.
struct AuthData {
    /// Tokens are refreshed this many seconds before they expire.
    static constexpr int refreshReserve = 3600;

    std::string accessToken;
    std::string refreshToken;
    /// The only thing by which the server knows a guest.
    std::string deviceToken;
    /// Absent for guests and Apple logins.
    std::optional<std::string> facebookToken;
    /// The player's id and location when last seen, for analytics before the login.
    std::optional<std::string> lastId;
    int lastLocation = 0;
    /// When to refresh the tokens, in seconds of the device's local time.
    std::string timeJson;
    FIELDS(accessToken, refreshToken, deviceToken, facebookToken, lastId, lastLocation, timeJson)

    AuthData() = default;
    AuthData(const AuthPayload& tokens, std::string deviceToken, std::optional<std::string> facebookToken);

    static bool HasKey();
    /// Nothing when there is no record, or it cannot be read.
    static std::optional<AuthData> Load();
    static void Clear();
    void Save() const;

    bool UseFacebook() const { return facebookToken && !facebookToken->empty(); }

    void UpdateTokens(const AuthPayload& tokens, std::optional<std::string> currentFacebookToken);
    bool IsTimeToRefresh() const;

    /// Notes the player's id and present location in the stored record.
    void UpdateGameInfo();
};

}  // namespace Scripts
