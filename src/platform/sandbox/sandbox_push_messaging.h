#pragma once

#include "platform/push_messaging.h"

namespace platform {

/// Always available. Its token is made up and kept on the device, and no message ever arrives.
class SandboxPushMessaging final : public PushMessaging {
public:
    void CheckDependencies(std::function<void(PushStatus)> onChecked) override;
    void CheckAndFixDependencies(std::function<void(PushStatus)> onChecked) override;
    void RequestPermission(std::function<void(bool isGranted)> onAnswer) override;
    void Listen(Listener listener) override;
    void DeleteToken(std::function<void(TokenResult)> onDone) override;
    void RequestToken(std::function<void(TokenResult)> onDone) override;

private:
    void Announce(const std::string& token) const;

    Listener listener;
};

}  // namespace platform
