/*
 * Keeps the user id from Sign in with Apple in the device's preferences, where its mere presence
 * counts as being logged in. Init listens for revocation and has a stored id checked, and a
 * successful SignInWithApple stores a new one. The results arrive through callbacks.
 */
#include "backend/login/apple_login_manager.h"

#include "backend/login/login_keys.h"
#include "core/logging/logger.h"
#include "platform/apple_sign_in.h"
#include "platform/preferences.h"
#include "platform/services.h"

namespace Scripts {

REGISTER_CLASS(AppleLoginManager);

namespace {

void ForgetAppleIdentity() { platform::Current().preferences->DeleteKey(kAppleUserIdKey); }

}  // namespace

bool AppleLoginManager::isLoggedIn() { return platform::Current().preferences->HasKey(kAppleUserIdKey); }

void AppleLoginManager::Init() {
    const auto& services = platform::Current();
    if (!services.appleSignIn) return;
    // Set before the test for a stored id, so that it also covers an id stored later by
    // SignInWithApple.
    services.appleSignIn->onCredentialsRevoked = [] {
        Logger::Log("The Apple credentials have been revoked");
        ForgetAppleIdentity();
    };
    if (!isLoggedIn()) return;
    // The id alone logs its owner in, so it stays out of the log.
    Logger::Log("An Apple user id is stored");
    CheckCredentialStatusForUserId(services.preferences->GetString(kAppleUserIdKey));
}

// Uses the service without a test, as Init calls this only after finding it.
void AppleLoginManager::CheckCredentialStatusForUserId(std::string appleUserId) {
    using State = platform::AppleCredentialState;
    const auto onState = [](State state) {
        Logger::Log(fmt::format("CheckCredentialStatusForUserId(). state = {}", EnumName(state)));
        // Other states leave the id in place.
        if (state == State::Revoked || state == State::NotFound) ForgetAppleIdentity();
    };
    const auto onError = [](const platform::AppleError& error) {
        Logger::LogWarning(fmt::format("Error while trying to get credential state {} {}", error.code, error.text));
        ForgetAppleIdentity();
    };
    platform::Current().appleSignIn->GetCredentialState(std::move(appleUserId), onState, onError);
}

// The service must be present, as it is not tested here. Either callback may be empty.
void AppleLoginManager::SignInWithApple(std::function<void()> onSuccessLogin, std::function<void()> onCancelLogin) {
    Logger::Log("SignInWithApple() start");
    const auto onSuccess = [self = Ref(this), onSuccessLogin](const std::string& userId) {
        // The id is stored even if the component is gone by now, as only the callback depends on
        // that. It is stored first, so a login started from the callback finds it.
        platform::Current().preferences->SetString(kAppleUserIdKey, userId);
        if (self && onSuccessLogin) onSuccessLogin();
    };
    const auto onError = [self = Ref(this), onCancelLogin](const platform::AppleError& error) {
        Logger::LogWarning(fmt::format("Sign in with Apple failed {} {}", error.code, error.text));
        // An error leaves an id from an earlier sign-in untouched.
        if (self && onCancelLogin) onCancelLogin();
    };
    platform::Current().appleSignIn->SignIn(onSuccess, onError);
}

// Runs the callback before returning, and does not test whether an id is stored.
void AppleLoginManager::AttemptQuickLogin(const std::function<void()>& onSuccessLogin) {
    Logger::Log("AttemptQuickLogin()");
    if (onSuccessLogin) onSuccessLogin();
}

}  // namespace Scripts
