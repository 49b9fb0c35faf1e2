/*
 * Gives the test device fixed values and serves its requests from members that a test can set or
 * read.
 */
#include "platform/memory/memory_device.h"

namespace platform {

MemoryDevice::MemoryDevice() {
    uniqueId = "00000000000000000000000000000001";
    model = "Test Phone";
    name = "test-phone";
    operatingSystem = "Test OS 1.0";
    locale = "en-US";
    appVersion = "1.0.0";
    // Members are built before this body runs, so the folder already exists.
    dataFolder = folder.Path();
}

bool MemoryDevice::RequestAdvertisingId(std::function<void(const AdvertisingId&)> onAnswer) {
    // The answer arrives before this call returns.
    if (advertisingId) onAnswer(*advertisingId);
    return advertisingId.has_value();
}

std::optional<std::string> MemoryCredentials::Read(const std::string& name) {
    const auto entry = secrets.find(name);
    if (entry == secrets.end()) return std::nullopt;
    return entry->second;
}

bool MemoryOpener::Show(const std::string& url) {
    // Only recorded; nothing opens, yet the caller is told it did.
    opened.push_back(url);
    return true;
}

}  // namespace platform
