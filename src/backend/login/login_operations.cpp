/*
 * Logs the player in and keeps the stored login record in step with the tokens that the server
 * issues. AuthorizeWithID waits for a push token, obtains login tokens, hands the access token to
 * the GraphQL client and then fetches the user. ObtainTokens chooses between the stored tokens, a
 * refresh and a full login by device token. The steps share authData, which is filled from the
 * store before a refresh or a guest's move to Facebook reads it.
 */
#include "backend/facebook/facebook_manager.h"
#include "backend/graphql/graph_api.h"
#include "backend/login/auth_data.h"
#include "backend/login/firebase_manager.h"
#include "backend/login/login_keys.h"
#include "backend/operations/request.h"
#include "core/async/awaiters.h"
#include "core/logging/logger.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/random_token.h"
#include "platform/services.h"

namespace Scripts {
namespace {

constexpr float kPushTokenPollSeconds = 0.1F;
constexpr int kPushTokenPolls = 100;

// The value goes through ToJson and the key is written bare, so the key deviceId with the value ab
// gives deviceId : "ab".
std::string LoginPair(std::string_view key, const std::string& value) {
    return fmt::format("{} : {}", key, ToJson(value));
}

std::string PushTokenPair() { return LoginPair("firebaseToken", FirebaseManager::Instance().token); }

bool HasTokens(const PayLoad<AuthPayload>& reply) {
    // A reply without an error but with an empty access token also counts as a failure, which
    // covers the empty reply that RequestTokens returns for unreadable JSON.
    if (reply.AnyError() || reply.result.accessToken.empty()) return false;
    Logger::Log("The server has issued tokens");
    return true;
}

void RememberLoginKind() {
    platform::Current().preferences->SetInt(kIsFacebookKey, FacebookManager::Instance().isLoggedIn() ? 1 : 0);
}

void ReplaceLoginRecord(const AuthPayload& tokens, std::string deviceToken) {
    *RequestManager::authData = AuthData(tokens, std::move(deviceToken), FacebookManager::Instance().FacebookToken());
    RequestManager::authData->Save();
}

}  // namespace

Task<bool> RequestManager::AuthorizeWithID() {
    // The push token is part of both the refresh and the login requests, so it has to be there
    // before either is composed.
    co_await WaitForPushToken();
    if (!co_await ObtainTokens()) co_return false;
    Graph().SetAuthToken(authData->accessToken);
    user = co_await Ask<UserData>("GetUserInfo", kQuery, {});
    onLogin();
    co_return true;
}

Task<> RequestManager::WaitForPushToken() {
    // The wait is bounded: 100 polls of 0.1 seconds make about 10 seconds, after which the
    // exception ends AuthorizeWithID before any login request is sent.
    for (int polls = 1; FirebaseManager::Instance().token.empty(); ++polls) {
        co_await Awaiters::DelaySeconds(kPushTokenPollSeconds);
        if (polls == kPushTokenPolls) throw std::runtime_error("could not receive firebase token in time!");
    }
}

Task<bool> RequestManager::ObtainTokens() {
    if (const auto stored = AuthData::Load()) {
        *authData = *stored;
        // Both sides are optionals, and two absent values compare equal, so a guest who is still a
        // guest takes this branch too.
        if (stored->facebookToken == FacebookManager::Instance().FacebookToken()) {
            // Tokens that are not yet due are reused without a request. A refresh that yields none
            // falls back to a login with the same device token, so a guest stays the same player.
            if (!stored->IsTimeToRefresh() || co_await RefreshTokens()) co_return true;
            co_return co_await AuthWithDeviceToken(stored->deviceToken);
        }
        if (!stored->UseFacebook()) co_return co_await AuthorizeFromGuestToFb();
    }
    // Reached without a readable record, or when the record used Facebook with a token other than
    // the present one. The old device token is not carried over.
    co_return co_await AuthWithDeviceToken(platform::RandomGuid());
}

Task<bool> RequestManager::RefreshTokens() {
    const auto arguments =
        Variables::FromText(LoginPair("refreshToken", authData->refreshToken) + ", " + PushTokenPair());
    const auto reply = co_await RequestTokens("RefreshTokens", arguments);
    if (!HasTokens(reply)) co_return false;
    authData->UpdateTokens(reply.result, FacebookManager::Instance().FacebookToken());
    authData->Save();
    co_return true;
}

Task<bool> RequestManager::AuthWithDeviceToken(std::string deviceToken) {
    const auto reply = co_await Auth(deviceToken);
    // The kind is stored before the reply is judged, so a login that yields no tokens still
    // updates it.
    RememberLoginKind();
    if (!HasTokens(reply)) co_return false;
    ReplaceLoginRecord(reply.result, deviceToken);
    co_return true;
}

Task<bool> RequestManager::AuthorizeFromGuestToFb() {
    auto deviceToken = authData->deviceToken;
    // Auth reads the Facebook token itself, so this sends the guest's old device token along with
    // it.
    auto reply = co_await Auth(deviceToken);
    // A new device token leaves the guest's progress behind, so only the server's own refusal justifies one.
    if (reply.AnyError() && !reply.isTransportFailure) {
        deviceToken = platform::RandomGuid();
        reply = co_await Auth(deviceToken);
    }
    // After a transport failure this returns false with the stored record untouched, so the next
    // attempt starts from the same guest.
    if (!HasTokens(reply)) co_return false;
    RememberLoginKind();
    ReplaceLoginRecord(reply.result, deviceToken);
    co_return true;
}

Task<PayLoad<AuthPayload>> RequestManager::Auth(std::string deviceToken) {
    const auto& services = platform::Current();
    const auto facebookToken = FacebookManager::Instance().FacebookToken();
    auto pairs = LoginPair("deviceId", services.device->uniqueId) + ", " + LoginPair("deviceToken", deviceToken) +
                 ", " + PushTokenPair();
    // Facebook takes precedence: the Apple id is sent only when there is no Facebook token, and
    // then under GuestAuth.
    if (facebookToken) {
        pairs += ", " + LoginPair("facebookToken", *facebookToken);
    } else if (services.preferences->HasKey(kAppleUserIdKey)) {
        pairs += ", " + LoginPair("appleId", services.preferences->GetString(kAppleUserIdKey));
    }
    return RequestTokens(facebookToken ? "FacebookAuth" : "GuestAuth", Variables::FromText(pairs + " "));
}

// Turns a JsonError into an empty reply, which HasTokens rejects. Other exceptions pass through to
// the caller.
Task<PayLoad<AuthPayload>> RequestManager::RequestTokens(std::string method, Variables parameters) {
    try {
        co_return co_await Request<AuthPayload>(method, kMutation, parameters, true);
    } catch (const JsonError&) {
        Logger::LogError(method + " gave no tokens");
        co_return {};
    }
}

}  // namespace Scripts
