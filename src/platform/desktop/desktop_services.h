#pragma once

#include <filesystem>
#include <string>

#include "platform/device.h"
#include "platform/services.h"

namespace platform {

struct DesktopOptions {
    /// Where the device keeps its storage: DataFolder::DeviceStorage().
    std::filesystem::path storageFolder;
    DeviceKind kind = DeviceKind::Android;
    std::string appVersion;
};

/// The real services of a Linux desktop. Throws when the storage folder cannot be used.
Services MakeDesktopServices(const DesktopOptions& options);

}  // namespace platform
