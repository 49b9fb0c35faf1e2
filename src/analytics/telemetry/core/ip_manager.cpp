#include "analytics/telemetry/core/ip_manager.h"

#include "platform/device.h"
#include "platform/services.h"

namespace Quillfen::Core {

std::optional<std::string> IPManager::GetIP(IPType type) {
    const auto& device = *platform::Current().device;
    const bool wantsIPv6 = type == IPType::IPv6;
    if (wantsIPv6 && !device.SupportsIPv6()) return std::nullopt;
    std::string last;
    for (const auto& address : device.NetworkAddresses()) {
        if (address.isIPv6 == wantsIPv6) last = address.text;
    }
    return last;
}

}  // namespace Quillfen::Core
