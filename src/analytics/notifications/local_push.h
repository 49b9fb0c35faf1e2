#pragma once

#include <map>
#include <string>
#include <vector>

namespace Scripts {

enum class LocalNotificationType { RewardForReturn, ReplenishSpins, Event, Pets, FbDailyReward };

/// A platform's way of scheduling notifications, grouped by kind.
class ILocalPush {
public:
    virtual ~ILocalPush() = default;

    virtual void InitNotifications() = 0;
    /// `timeDelay` is in seconds from now.
    virtual void SendNotification(const std::string& title, const std::string& message, int timeDelay,
                                  LocalNotificationType notificationType) = 0;
    virtual void CancelAllNotifications(LocalNotificationType notificationType) = 0;
};

class LocalPushAndroid final : public ILocalPush {
public:
    /// Also cancels what earlier runs have scheduled, whose ids nobody remembers.
    void InitNotifications() override;
    void SendNotification(const std::string& title, const std::string& message, int timeDelay,
                          LocalNotificationType notificationType) override;
    void CancelAllNotifications(LocalNotificationType notificationType) override;

private:
    std::map<LocalNotificationType, std::vector<int>> pushes;
};

}  // namespace Scripts
