/*
 * Turns the social network's callbacks into tasks and builds login, invitations, sharing and
 * profile queries on them. A login runs from StartLoginFacebook through AskAndHandleLogin to
 * AuthCallback, which runs one of two stored callbacks or, after an error, asks whether to go on.
 * Those callbacks stay set until the next StartLoginFacebook, so a retry still reports to the same
 * screen. When StartLoginFacebook finds the player already logged in, it succeeds at once and sees
 * to it that a watch on the token's expiry has been started.
 */
#include "backend/facebook/facebook_manager.h"

#include "backend/await_callback.h"
#include "backend/graphql/http_handler.h"
#include "backend/hooks.h"
#include "backend/request_manager.h"
#include "backend/web_request.h"
#include "core/analytics/analytics_collector.h"
#include "core/async/awaiters.h"
#include "core/json/json.h"
#include "core/logging/logger.h"
#include "core/state/game_state.h"
#include "engine/base/time.h"
#include "platform/form.h"
#include "platform/services.h"
#include "platform/social_network.h"

namespace Scripts {

REGISTER_CLASS(FacebookManager);

namespace {

using platform::SocialNetwork;
using platform::SocialResult;

constexpr float kExpiryCheckSeconds = 1;
// The focus comes back a moment after the dialog has closed.
constexpr float kFocusLockAfterRequestSeconds = 2;

SocialNetwork& Social() { return *platform::Current().social; }

// `type_identity_t` keeps `argument` out of deduction: the type comes from the member function
// alone, which lets callers pass a braced list.
template <class Argument>
Task<SocialResult> AskSocial(void (SocialNetwork::*question)(Argument, SocialNetwork::Callback),
                             std::type_identity_t<Argument> argument) {
    // Binds everything except the callback, which is the one parameter that AwaitCallback
    // supplies.
    return AwaitCallback<SocialResult>(std::bind_front(question, &Social(), std::move(argument)));
}

// An answer that cannot be parsed is treated like one without the member, so callers need only one
// test.
std::optional<JsonValue> GraphMember(const SocialResult& result, std::string_view name) {
    try {
        return JsonValue::Parse(result.raw).Find(name);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

/// The callback may replace itself, and its failure is its own.
void Tell(FacebookManager::Callback callback) {
    if (callback) RunLogged(callback);
}

// Only a non-empty answer with neither an error nor a cancellation counts as a post made; an empty
// one is a failure.
bool ShareResult(const SocialResult& result) {
    Logger::Log("ShareResult(). ShareResult start");
    if (!result.error.empty()) {
        Logger::LogError("ShareResult(). Error Response: " + result.error);
    } else if (result.isCancelled) {
        Logger::Log("ShareResult(). Cancelled Response: " + result.raw);
    } else if (result.raw.empty()) {
        Logger::LogError("ShareResult(). Empty Response");
    } else {
        Logger::Log("ShareResult(). Success Response: " + result.raw);
        return true;
    }
    return false;
}

}  // namespace

void FacebookManager::Init() {
    if (Social().IsInitialized()) return;
    Logger::Log("Facebook Init");
    Social().Init([](bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); });
}

bool FacebookManager::isLoggedIn() const { return Social().IsLoggedIn(); }

std::optional<std::string> FacebookManager::FacebookToken() const {
    return isLoggedIn() ? std::optional(Social().CurrentToken()->text) : std::nullopt;
}

std::optional<std::string> FacebookManager::FacebookID() const {
    // Asks for the token and not for the login, so unlike FacebookToken it still answers while an
    // expired token is held.
    const auto token = Social().CurrentToken();
    return token ? std::optional(token->userId) : std::nullopt;
}

void FacebookManager::StartLoginFacebook(const Callback& onBeforeLogin, Callback onSuccessLogin,
                                         Callback onCancelLogin) {
    Logger::Log("StartLoginFacebook()");
    // Runs before the stored callbacks are replaced and before a result can arrive, so the buttons
    // are locked first.
    Tell(onBeforeLogin);
    OnLoginSuccess = std::move(onSuccessLogin);
    OnCancelLogin = std::move(onCancelLogin);
    if (!isLoggedIn()) {
        Social().ActivateApp();
        FacebookLogin();
        return;
    }
    const auto token = *Social().CurrentToken();
    Logger::Log("Facebook: accessToken.UserId = " + token.userId);
    Logger::Log(fmt::format("Facebook: ExpirationTime = {}", token.expiresAt));
    Tell(OnLoginSuccess);
    // A watch started on a token that has already expired would start a second login over the first.
    if (!std::exchange(isWatchingExpiry, true)) CheckConnectionTask();
}

Task<> FacebookManager::FacebookLogin() {
    Logger::Log(fmt::format("FB.IsLoggedIn = {}", isLoggedIn() ? "True" : "False"));
    if (isLoggedIn()) return {};
    return AskAndHandleLogin(Ref(this));
}

Task<> FacebookManager::AskAndHandleLogin(Ref<FacebookManager> manager) {
    const auto result =
        co_await AskSocial(&SocialNetwork::LogInWithReadPermissions, {"public_profile", "user_friends"});
    co_await manager->AuthCallback(result);
}

Task<> FacebookManager::AuthCallback(SocialResult result) {
    Logger::Log(fmt::format("Facebook: login result. Cancelled = {}, error = {}, logged in = {}", result.isCancelled,
                            result.error, isLoggedIn()));
    // The order matters: a cancellation is tested first, then an error, and only an answer with
    // neither is judged by whether a login is now in place.
    if (result.isCancelled) {
        Tell(OnCancelLogin);
        Logger::Log("Facebook: user cancelled login");
    } else if (!result.error.empty()) {
        Logger::LogError("Facebook: user login error! " + result.error);
        // An earlier attempt has succeeded meanwhile, and there is no screen left to ask on.
        if (*RequestManager::IsReloginRunning) co_return;
        // Drops whatever the failed attempt left behind; FacebookLogin returns without asking if
        // it still finds a login.
        FacebookLogout();
        if (co_await RequestManager::Continuation()) {
            FacebookLogin();
        } else {
            // A player who declines to go on gets a full relogin, so neither stored callback runs
            // on this path.
            RequestManager::Relogin(false, false);
        }
    } else if (isLoggedIn()) {
        Tell(OnLoginSuccess);
    } else {
        // No cancellation and no error, yet no login either: handled as a cancel, so that the
        // login screen gets its buttons back.
        Tell(OnCancelLogin);
        FacebookLogout();
        Logger::Log("Facebook: unknown login error");
    }
}

void FacebookManager::FacebookLogout() { Social().LogOut(); }

Task<> FacebookManager::CheckConnectionTask() {
    Logger::Log("CheckConnectionRoutine()");
    while (isLoggedIn()) co_await Awaiters::DelaySeconds(kExpiryCheckSeconds);
    // The loop ends both on a logout and on an expiry. A logout leaves no token and ends the
    // watch; a token still held has expired and calls for a new login.
    if (!Social().CurrentToken()) co_return;
    Logger::Log("Reconnecting to FB");
    co_await Awaiters::DelaySeconds(kExpiryCheckSeconds);
    // The empty callbacks replace the stored ones, so a reconnect in the middle of the game does
    // not start the login screen's authorisation again.
    StartLoginFacebook(nullptr, nullptr, nullptr);
}

Task<> FacebookManager::FacebookGameRequest(std::string place) {
    if (!isLoggedIn()) {
        BackendHooks::Get().ShowConnectWithFacebook();
        co_return;
    }
    // Held until the coroutine returns, which includes the delay at the end, so the focus coming
    // back from the dialog still finds the lock in place.
    const auto undisturbed = RequestManager::RefreshFocusLockers->Hold(ClassName());
    AnalyticsCollector::Instance().SendEvent(
        EventType::action, {{"name", "facebookInviteFriend"}, {"status", "begin"}, {"source", place}});
    const auto result = co_await AskSocial(&SocialNetwork::SendAppRequest,
                                           {.message = "Hey! Come and play this awesome game!", .title = "Zandor"});
    Logger::Log("Facebook :: send request to users: " + result.raw);
    co_await Awaiters::DelaySeconds(kFocusLockAfterRequestSeconds);
}

Task<> FacebookManager::FacebookShareLink(ShareContentType, Callback onShareLink) {
    Logger::Log("FacebookShareLink(). Start");
    const auto sharing = AskSocial(&SocialNetwork::ShareLink, GameState::StoreAppLink());
    Logger::Log("FacebookShareLink(). End");
    if (ShareResult(co_await sharing)) Tell(onShareLink);
    Logger::Log("ShareResult(). ShareResult end");
}

Task<> FacebookManager::GetFriendsPlayingThisGame() {
    const auto listed = GraphMember(co_await AskSocial(&SocialNetwork::GraphGet, "/me/friends"), "data");
    if (!listed || !listed->IsArray()) co_return;
    for (const auto& entry : listed->Items()) {
        // A missing member is read as an empty JsonValue, so one incomplete entry does not stop
        // the rest of the list.
        const auto text = [&](std::string_view name) { return entry.Find(name).value_or(JsonValue()).ToString(); };
        friends.push_back(std::make_shared<FacebookProfile>(FacebookProfile{text("name"), text("id")}));
    }
    // Not awaited: the list is complete when this task ends, but `avatarUrl` may still be empty
    // for a while.
    LoadFriendsAvatarURLs();
}

Task<> FacebookManager::LoadFriendsAvatarURLs() {
    std::vector<Task<>> loads;
    // Starts the loads together and then waits for them all. Each one shares ownership of its
    // profile, which stays valid even if `friends` changes meanwhile.
    for (const auto& profile : friends) loads.push_back(GetAvatarUrl(profile));
    return WhenAll(loads);
}

Task<> FacebookManager::GetUserName() {
    // Without a name in the answer, the user name stays as it was.
    if (const auto name = GraphMember(co_await AskSocial(&SocialNetwork::GraphGet, "/me"), "name")) {
        currentUser.userName = name->ToString();
    }
}

Task<> FacebookManager::GetAvatar() { return AskSocial(&SocialNetwork::GraphGet, "me/picture"); }

Task<> FacebookManager::GetAvatarUrl(std::shared_ptr<FacebookProfile> profile) {
    // A profile that already has its address costs no second request, so calling this again for
    // the whole list is cheap.
    if (!profile->avatarUrl.empty()) co_return;
    // The graph address has to end in a slash, because the id follows it directly: user 42 adds
    // "42/picture".
    const auto address = Social().GraphAddress() + platform::FormEncode(profile->userId) + "/picture";
    co_await SendWebRequest({.url = address + "?access_token=" + platform::FormEncode(FacebookToken().value_or("")),
                             .timeoutSeconds = HttpHandler::kTimeoutSeconds});
    // Set only after the request, so an exception from it leaves the address empty and a later
    // call tries again.
    profile->avatarUrl = address;
}

}  // namespace Scripts
