/*
 * Keeps the login state of the sandbox's social network in `token`. Init loads it from the device,
 * a login replaces it and LogOut clears it. Whether the user counts as logged in is worked out
 * from the clock at each call, so it can change without a call to this class.
 */
#pragma once

#include "platform/sandbox/sandbox_api.h"
#include "platform/social_network.h"

namespace platform {

/// A social network of the local server's test accounts. Requests and posts reach nobody.
class SandboxSocialNetwork final : public SocialNetwork {
public:
    SandboxSocialNetwork(SandboxApi api, std::function<std::int64_t()> unixNow);

    void Init(std::function<void(bool isShown)> onGameShown) override;
    bool IsInitialized() const override { return isInitialized; }
    void ActivateApp() override {}

    // Hands out the token even after it has expired; IsLoggedIn is the check for that.
    std::optional<SocialToken> CurrentToken() const override { return token; }
    // The expiry second itself no longer counts: with `expiresAt` 1000 this is true at 999 and
    // false at 1000.
    bool IsLoggedIn() const override { return token && token->expiresAt > unixNow(); }
    void LogInWithReadPermissions(std::vector<std::string> permissions, Callback onResult) override;
    void LogOut() override;

    std::string GraphAddress() const override { return api.Address("/graph/"); }
    void GraphGet(std::string path, Callback onResult) override;

    void SendAppRequest(AppRequest request, Callback onResult) override;
    void ShareLink(std::string url, Callback onResult) override;

private:
    /// Covers the game until the returned callback is called.
    Callback CoverGame(Callback onResult);
    // Does not cover the game itself, so `onResult` should already come from CoverGame.
    void LogInAs(const std::string& accountId, Callback onResult);

    SandboxApi api;
    std::function<std::int64_t()> unixNow;
    // Empty until Init sets it, so it is tested before each call.
    std::function<void(bool)> onGameShown;
    std::optional<SocialToken> token;
    bool isInitialized = false;
};

}  // namespace platform
