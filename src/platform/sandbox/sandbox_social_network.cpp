/*
 * Plays the part of a social network with the server's test accounts. A login goes from the
 * account sheet to the server, and the reply is kept both in memory and in the credential store,
 * where Init finds it on a later run. App requests and link posts only show a sheet and make up
 * their result from the button pressed. Whatever shows a sheet goes through CoverGame, so the game
 * learns that it is hidden and, before the result arrives, that it is back.
 */
#include "platform/sandbox/sandbox_social_network.h"

#include <nlohmann/json.hpp>

#include "platform/credential_store.h"
#include "platform/form.h"
#include "platform/sandbox/account_sheet.h"
#include "platform/services.h"

namespace platform {
namespace {

constexpr auto kSocialLoginName = "SANDBOX_SOCIAL_LOGIN";

// Throws a JSON exception if a field is missing or has the wrong type. LoadSocialToken answers
// that by deleting the stored login, and LogInAs leaves it to SandboxApi, which reports an error.
SocialToken ReadSocialToken(const nlohmann::json& login) {
    return {login.at("accessToken"), login.at("userId"), login.at("expiresAt")};
}

std::optional<SocialToken> LoadSocialToken() {
    const auto stored = Current().credentials->Read(kSocialLoginName);
    try {
        if (stored) return ReadSocialToken(nlohmann::json::parse(*stored));
    } catch (const nlohmann::json::exception&) {
        // Without this, each later start would stumble over the same unreadable entry. An expired
        // login is not removed here; IsLoggedIn judges the time.
        Current().credentials->Delete(kSocialLoginName);
    }
    return std::nullopt;
}

SandboxApi::OnError FailSocialCall(SocialNetwork::Callback onResult) {
    return [onResult = std::move(onResult)](const std::string& error) { onResult({.error = error}); };
}

std::function<void()> CancelSocialCall(SocialNetwork::Callback onResult) {
    return std::bind_front(std::move(onResult), SocialResult{.isCancelled = true, .raw = R"({"cancelled":true})"});
}

// Fills in the two choices of `sheet`. `verb` serves as both the name and the label of the first,
// and neither choice contacts the server.
void AskToPost(Sheet sheet, const std::string& verb, const SocialNetwork::Callback& onResult) {
    sheet.choices = {
        {verb, verb, SheetChoice::Style::Primary, std::bind_front(onResult, SocialResult{.raw = R"({"sent":true})"})},
        {"Cancel", "Cancel", SheetChoice::Style::Dismiss, CancelSocialCall(onResult)}};
    Current().sheets->Show(std::move(sheet));
}

}  // namespace

SandboxSocialNetwork::SandboxSocialNetwork(SandboxApi api, std::function<std::int64_t()> unixNow)
    : api(std::move(api)), unixNow(std::move(unixNow)) {}

void SandboxSocialNetwork::Init(std::function<void(bool isShown)> handler) {
    onGameShown = std::move(handler);
    token = LoadSocialToken();
    isInitialized = true;
}

void SandboxSocialNetwork::LogInWithReadPermissions(std::vector<std::string> permissions, Callback onResult) {
    // The game counts as hidden from here on, even while the accounts are being fetched. Each way
    // out below must therefore end in `finish`; after a choice, that happens only once the server
    // has answered.
    const auto finish = CoverGame(std::move(onResult));
    // The permission changes only the message on the sheet; it is not sent to the server.
    const bool seesFriends = std::ranges::count(permissions, "user_friends") > 0;
    OfferTestAccounts(api,
                      {.name = "SocialLogin_Sheet",
                       .title = "Choose a test account",
                       .message = seesFriends ? "Zandor will see its name, picture and friends."
                                              : "Zandor will see its name and picture."},
                      {.onChosen = [this, finish](const std::string& id) { LogInAs(id, finish); },
                       .onCancelled = CancelSocialCall(finish),
                       .onError = FailSocialCall(finish)});
}

void SandboxSocialNetwork::LogInAs(const std::string& accountId, Callback onResult) {
    const auto keepToken = [this, onResult](const nlohmann::json& login) {
        // Reading comes first, so a reply with a missing field throws before the old login is
        // overwritten. The token is also in place before `onResult` runs, and the callback can use
        // it.
        token = ReadSocialToken(login);
        // Stores the whole reply, since LoadSocialToken reads it back with the same
        // ReadSocialToken.
        Current().credentials->Write(kSocialLoginName, login.dump());
        onResult({});
    };
    api.Post("/social/login", {{"accountId", accountId}}, keepToken, FailSocialCall(onResult));
}

void SandboxSocialNetwork::LogOut() {
    token.reset();
    Current().credentials->Delete(kSocialLoginName);
}

void SandboxSocialNetwork::GraphGet(std::string path, Callback onResult) {
    // "/me" and "me" both lead to "/graph/me". Without a token the call still goes out, with an
    // empty access_token.
    if (path.starts_with('/')) path.erase(0, 1);
    api.Get(
        "/graph/" + path + "?access_token=" + FormEncode(token ? token->text : ""),
        [onResult](const nlohmann::json& reply) { onResult({.raw = reply.dump()}); }, FailSocialCall(onResult));
}

void SandboxSocialNetwork::SendAppRequest(AppRequest request, Callback onResult) {
    AskToPost({.name = "AppRequest_Sheet", .title = "Invite friends to " + request.title, .message = request.message},
              "Send", CoverGame(std::move(onResult)));
}

void SandboxSocialNetwork::ShareLink(std::string url, Callback onResult) {
    AskToPost({.name = "ShareLink_Sheet", .title = "Share with your friends", .message = std::move(url)}, "Post",
              CoverGame(std::move(onResult)));
}

// Reports the game as hidden at once and returns a wrapper that reports it as shown and then
// passes on the result. That order lets the game resume before it handles the result. Call the
// wrapper once for each cover, or the hidden and shown reports no longer pair up.
SocialNetwork::Callback SandboxSocialNetwork::CoverGame(Callback onResult) {
    if (onGameShown) onGameShown(false);
    return [this, onResult = std::move(onResult)](SocialResult result) {
        if (onGameShown) onGameShown(true);
        onResult(std::move(result));
    };
}

}  // namespace platform
