#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace Scripts {

/// Sign in with Apple. It only keeps the user's id on the device; the next guest login sends it to the server.
class AppleLoginManager : public engine::Component {
public:
    static bool isLoggedIn();

    /// Forgets a stored identity that Apple no longer vouches for. Does nothing where the service is missing.
    void Init();

    void SignInWithApple(std::function<void()> onSuccessLogin, std::function<void()> onCancelLogin);
    /// Goes on with whatever identity is stored, without asking Apple.
    void AttemptQuickLogin(const std::function<void()>& onSuccessLogin);

private:
    static void CheckCredentialStatusForUserId(std::string appleUserId);
};

}  // namespace Scripts
