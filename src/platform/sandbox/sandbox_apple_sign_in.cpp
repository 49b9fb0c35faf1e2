/*
 * Signs in by letting the user pick a test account, posting its id to the server and storing the
 * user id that comes back. One entry in the credential store holds that identity.
 * GetCredentialState compares against this entry alone, without asking the server.
 */
#include "platform/sandbox/sandbox_apple_sign_in.h"

#include <nlohmann/json.hpp>

#include "platform/credential_store.h"
#include "platform/mailbox.h"
#include "platform/sandbox/account_sheet.h"
#include "platform/services.h"

namespace platform {
namespace {

constexpr auto kAppleIdentityName = "SANDBOX_APPLE_IDENTITY";

}  // namespace

void SandboxAppleSignIn::SignIn(std::function<void(const std::string& userId)> onSuccess, ErrorCallback onError) {
    const auto fail = [onError](const std::string& error) { onError({AppleError::kFailed, error}); };
    // If "userId" is missing, `at` throws before anything is stored, and SandboxApi turns the
    // exception into a call of `fail`.
    const auto keepIdentity = [onSuccess](const nlohmann::json& reply) {
        const std::string userId = reply.at("userId");
        Current().credentials->Write(kAppleIdentityName, userId);
        onSuccess(userId);
    };
    const auto signInAs = [this, keepIdentity, fail](const std::string& accountId) {
        api.Post("/apple/login", {{"accountId", accountId}}, keepIdentity, fail);
    };
    OfferTestAccounts(
        api, {.name = "AppleLogin_Sheet", .title = "Sign in with Apple", .message = "Choose a test account."},
        {.onChosen = signInAs,
         .onCancelled = std::bind_front(onError, AppleError{AppleError::kCancelled, "The user cancelled the sign-in"}),
         .onError = fail});
}

void SandboxAppleSignIn::GetCredentialState(std::string userId, std::function<void(AppleCredentialState)> onState,
                                            ErrorCallback) {
    // Read gives an empty optional when nothing is stored, which equals no string, so the state is
    // then NotFound.
    const bool isKnown = Current().credentials->Read(kAppleIdentityName) == userId;
    const auto state = isKnown ? AppleCredentialState::Authorized : AppleCredentialState::NotFound;
    Current().mailbox->Post(std::bind_front(std::move(onState), state));
}

}  // namespace platform
