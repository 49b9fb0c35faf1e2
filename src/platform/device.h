#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform {

/// Which of the game's store and sign-in variants applies.
enum class DeviceKind { Android, IOS };

struct NetworkAddress {
    std::string text;
    bool isIPv6 = false;
};

struct AdvertisingId {
    std::string id;
    bool isTrackingEnabled = false;
    std::string error;
};

/// What the device says about itself and about the installed app.
class Device {
public:
    virtual ~Device() = default;

    DeviceKind kind = DeviceKind::Android;
    /// The same at every start.
    std::string uniqueId;
    std::string model;
    std::string name;
    std::string operatingSystem;
    /// Such as "en-US".
    std::string locale;
    std::string appVersion;
    /// Exists, and belongs to the app.
    std::filesystem::path dataFolder;

    /// The unicast addresses of every network interface, in the system's order.
    virtual std::vector<NetworkAddress> NetworkAddresses() const = 0;
    virtual bool SupportsIPv6() const = 0;

    /// False when the device has no such identifier; `onAnswer` is then never called.
    virtual bool RequestAdvertisingId(std::function<void(const AdvertisingId&)> onAnswer) = 0;
};

}  // namespace platform
