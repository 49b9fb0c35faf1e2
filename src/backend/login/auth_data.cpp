/*
 * Keeps the login record as JSON under one name in the platform's credential store. UpdateTokens
 * turns a token's lifetime into a point in time, which IsTimeToRefresh compares with the local
 * clock. New tokens change only the object in memory until Save is called.
 */
#include "backend/login/auth_data.h"

#include <charconv>

#include "backend/request_manager.h"
#include "core/json/json.h"
#include "core/logging/logger.h"
#include "core/state/inventory.h"
#include "engine/base/time.h"
#include "platform/credential_store.h"
#include "platform/services.h"

namespace Scripts {
namespace {

constexpr auto kAuthDataName = "AUTH_DATA";

struct StoredAuthData : AuthData {
    /// Written for information, and never read.
    bool UseFacebook = false;
    FIELDS_AFTER(AuthData, UseFacebook)
};

// The refresh time is both written and tested in this clock.
std::int64_t LocalSeconds() { return static_cast<std::int64_t>(Time::LocalNow()); }

}  // namespace

AuthData::AuthData(const AuthPayload& tokens, std::string deviceToken, std::optional<std::string> facebookToken)
    : deviceToken(std::move(deviceToken)) {
    UpdateTokens(tokens, std::move(facebookToken));
}

bool AuthData::HasKey() { return platform::Current().credentials->Read(kAuthDataName).has_value(); }

std::optional<AuthData> AuthData::Load() {
    const auto stored = platform::Current().credentials->Read(kAuthDataName);
    try {
        if (stored) return FromJson<AuthData>(*stored);
    } catch (const JsonError&) {
        // An unreadable record counts as none but stays in the store, so HasKey still returns
        // true.
        Logger::LogError("The stored login record cannot be read");
    }
    return std::nullopt;
}

void AuthData::Clear() { platform::Current().credentials->Delete(kAuthDataName); }

void AuthData::Save() const {
    platform::Current().credentials->Write(kAuthDataName, ToJson(StoredAuthData{*this, UseFacebook()}));
}

void AuthData::UpdateTokens(const AuthPayload& tokens, std::optional<std::string> currentFacebookToken) {
    accessToken = tokens.accessToken;
    refreshToken = tokens.refreshToken;
    // Calling without a Facebook token clears the earlier one.
    facebookToken = std::move(currentFacebookToken);
    // With a reserve of 60, say, a token received at 10000 that lasts 3600 seconds is due at
    // 13540.
    timeJson = std::to_string(LocalSeconds() + tokens.expiresIn - refreshReserve);
}

bool AuthData::IsTimeToRefresh() const {
    std::int64_t refreshTime = 0;
    const auto* end = timeJson.data() + timeJson.size();
    // Trailing characters make the text invalid, which asks for a refresh. An empty text or a
    // number too large leaves 0, a time long past, and so asks for one too.
    const bool isNumber = std::from_chars(timeJson.data(), end, refreshTime).ptr == end;
    return !isNumber || refreshTime < LocalSeconds();
}

// The object is updated even when there is no stored record to save over.
void AuthData::UpdateGameInfo() {
    lastLocation = Inventory::Instance().Location;
    lastId = RequestManager::Instance().user.globalID;
    // Losing focus must not bring back a record that the server has declared dead.
    if (HasKey()) Save();
}

}  // namespace Scripts
