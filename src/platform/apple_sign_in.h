#pragma once

#include <functional>
#include <optional>
#include <string>

#include <boost/describe/enum.hpp>

namespace platform {

BOOST_DEFINE_ENUM_CLASS(AppleCredentialState, Revoked, Authorized, NotFound, Transferred)

struct AppleError {
    static constexpr int kCancelled = 1001;
    static constexpr int kFailed = 1004;

    int code = kFailed;
    std::string text;
};

/// Sign in with Apple. Only iOS devices have this service.
class AppleSignIn {
public:
    using ErrorCallback = std::function<void(const AppleError&)>;

    virtual ~AppleSignIn() = default;

    /// Asks for neither name nor e-mail address.
    virtual void SignIn(std::function<void(const std::string& userId)> onSuccess, ErrorCallback onError) = 0;
    virtual void GetCredentialState(std::string userId, std::function<void(AppleCredentialState)> onState,
                                    ErrorCallback onError) = 0;

    /// Called when the user withdraws the app's permission while it runs.
    std::function<void()> onCredentialsRevoked;
};

}  // namespace platform
