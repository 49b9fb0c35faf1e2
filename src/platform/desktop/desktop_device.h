#pragma once

#include "platform/device.h"

namespace platform {

struct DesktopOptions;

/// The computer, standing in for a phone. Its identifier is random and kept in the storage folder, so that each
/// folder is a device of its own and nothing identifies the machine.
class DesktopDevice final : public Device {
public:
    explicit DesktopDevice(const DesktopOptions& options);

    std::vector<NetworkAddress> NetworkAddresses() const override;
    bool SupportsIPv6() const override;
    bool RequestAdvertisingId(std::function<void(const AdvertisingId&)>) override { return false; }
};

}  // namespace platform
