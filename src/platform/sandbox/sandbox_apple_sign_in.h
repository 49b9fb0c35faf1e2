#pragma once

#include "platform/apple_sign_in.h"
#include "platform/sandbox/sandbox_api.h"

namespace platform {

/// Signs in as one of the local server's test accounts. Only the identity last used on this device is authorized.
class SandboxAppleSignIn final : public AppleSignIn {
public:
    explicit SandboxAppleSignIn(SandboxApi api) : api(std::move(api)) {}

    void SignIn(std::function<void(const std::string& userId)> onSuccess, ErrorCallback onError) override;
    void GetCredentialState(std::string userId, std::function<void(AppleCredentialState)> onState,
                            ErrorCallback onError) override;

private:
    SandboxApi api;
};

}  // namespace platform
