#pragma once

#include <functional>
#include <string>

#include <boost/describe/enum.hpp>

namespace platform {

BOOST_DEFINE_ENUM_CLASS(PushStatus, Available, UnavailableDisabled, UnavailableUpdating, UnavailableOther)

/// The service through which a server reaches this device. It knows the device by a registration token.
class PushMessaging {
public:
    struct Listener {
        std::function<void(const std::string& token)> onToken;
        std::function<void(const std::string& sender)> onMessage;
    };

    struct TokenResult {
        std::string token;
        /// Empty on success.
        std::string error;
    };

    virtual ~PushMessaging() = default;

    virtual void CheckDependencies(std::function<void(PushStatus)> onChecked) = 0;
    virtual void CheckAndFixDependencies(std::function<void(PushStatus)> onChecked) = 0;
    virtual void RequestPermission(std::function<void(bool isGranted)> onAnswer) = 0;

    /// Replaces the listener. It is told the current token, and every new one.
    virtual void Listen(Listener listener) = 0;

    /// The result holds no token.
    virtual void DeleteToken(std::function<void(TokenResult)> onDone) = 0;
    /// Registers the device anew when it has no token.
    virtual void RequestToken(std::function<void(TokenResult)> onDone) = 0;
};

}  // namespace platform
