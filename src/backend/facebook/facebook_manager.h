#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "core/singleton/singleton.h"

namespace platform {
struct SocialResult;
}

namespace Scripts {

struct FacebookProfile {
    std::string userName;
    std::string userId;
    /// Without the access token that a request for it needs.
    std::string avatarUrl;
};

/// The only code that talks to the social network. It outlives relogins, so its callbacks must hold a Ref to whatever
/// they touch.
class FacebookManager : public Singleton<FacebookManager, DontDestroyOnLoad> {
public:
    enum class ShareContentType { Attack, Raid, PerfectRaid };
    using Callback = std::function<void()>;

    FacebookProfile currentUser;
    std::vector<std::shared_ptr<FacebookProfile>> friends;

    /// Starts the network's client, once. Game time stands still while one of its dialogs covers the game.
    void Init();

    bool isLoggedIn() const;
    /// Absent unless logged in.
    std::optional<std::string> FacebookToken() const;
    std::optional<std::string> FacebookID() const;

    /// Succeeds at once when already logged in. Any callback may be empty; the latest call's hear the result.
    void StartLoginFacebook(const Callback& onBeforeLogin, Callback onSuccessLogin, Callback onCancelLogin);
    void FacebookLogout();

    /// Invites friends, or offers to connect first. `place` names the screen for analytics.
    Task<> FacebookGameRequest(std::string place);
    /// Shares the game's store page, whatever the content. `onShareLink` runs only when the post was made.
    Task<> FacebookShareLink(ShareContentType shareContentType, Callback onShareLink);

    /// Appends to `friends`.
    Task<> GetFriendsPlayingThisGame();
    Task<> LoadFriendsAvatarURLs();
    Task<> GetUserName();
    Task<> GetAvatar();
    Task<> GetAvatarUrl(std::shared_ptr<FacebookProfile> profile);

private:
    Task<> FacebookLogin();
    /// An attempt belongs to the login it is made in, not to the manager: once a relogin has begun, perhaps started by
    /// an earlier attempt, its outcome has no game left to go to.
    static Task<> AskAndHandleLogin(Ref<FacebookManager> manager);
    Task<> AuthCallback(platform::SocialResult result);
    Task<> CheckConnectionTask();

    Callback OnLoginSuccess;
    Callback OnCancelLogin;
    bool isWatchingExpiry = false;
};

}  // namespace Scripts
