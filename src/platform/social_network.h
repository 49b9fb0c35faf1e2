#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct SocialToken {
    std::string text;
    std::string userId;
    /// Unix seconds.
    std::int64_t expiresAt = 0;
};

struct SocialResult {
    bool isCancelled = false;
    /// Empty on success. Never holds a token.
    std::string error;
    /// The network's answer, as JSON text.
    std::string raw;
};

struct AppRequest {
    std::string message;
    std::string title;
};

/// The social network that players log in with, find friends on and share to. A login outlasts the app.
class SocialNetwork {
public:
    using Callback = std::function<void(SocialResult)>;

    virtual ~SocialNetwork() = default;

    /// `onGameShown` hears false when one of the network's dialogs covers the game, and true when it has gone.
    virtual void Init(std::function<void(bool isShown)> onGameShown) = 0;
    virtual bool IsInitialized() const = 0;
    /// Tells the network that the app is in use.
    virtual void ActivateApp() = 0;

    virtual std::optional<SocialToken> CurrentToken() const = 0;
    /// A token is held and has not expired.
    virtual bool IsLoggedIn() const = 0;
    virtual void LogInWithReadPermissions(std::vector<std::string> permissions, Callback onResult) = 0;
    virtual void LogOut() = 0;

    /// Ends with a slash.
    virtual std::string GraphAddress() const = 0;
    /// Reads a path such as "/me" as the logged-in user.
    virtual void GraphGet(std::string path, Callback onResult) = 0;

    /// Lets the user choose friends to send the request to.
    virtual void SendAppRequest(AppRequest request, Callback onResult) = 0;
    virtual void ShareLink(std::string url, Callback onResult) = 0;
};

}  // namespace platform
