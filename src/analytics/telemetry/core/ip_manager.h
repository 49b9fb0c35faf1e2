#pragma once

#include <optional>
#include <string>

namespace Quillfen::Core {

enum class IPType { IPv4, IPv6 };

namespace IPManager {

/// The device's last address of that family: empty when it has none, nothing when the system lacks the family.
std::optional<std::string> GetIP(IPType type);

}  // namespace IPManager
}  // namespace Quillfen::Core
