/*
 * Describes the computer as a device: the constructor fills in the fixed facts once, while the two
 * network questions are put to the system anew at each call. The identifier survives between runs
 * in the file "device-id" in the storage folder.
 */
#include "platform/desktop/desktop_device.h"

#include <ifaddrs.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <glib.h>

#include "platform/desktop/desktop_services.h"
#include "platform/desktop/glib_text.h"
#include "platform/files.h"

namespace platform {
namespace {

std::string LoadOrCreateDeviceId(const std::filesystem::path& file) {
    auto id = ReadFile(file).value_or("");
    // A missing file reads as the empty text, which is no UUID, so a first run and a damaged file
    // both lead to a new identifier.
    if (!g_uuid_string_is_valid(id.c_str())) {
        id = TakeText(g_uuid_string_random());
        ReplaceFile(file, id);
    }
    return id;
}

std::string UserLocale() {
    std::string locale = g_get_language_names()[0];
    // "de_DE.UTF-8" becomes "de_DE" here and "de-DE" below. "C.UTF-8" becomes "C" and ends up as
    // "en-US".
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::ranges::replace(locale, '_', '-');
    return locale == "C" || locale == "POSIX" ? "en-US" : locale;
}

}  // namespace

DesktopDevice::DesktopDevice(const DesktopOptions& options) {
    // Comes first because the identifier's file is written into this folder.
    std::filesystem::create_directories(options.storageFolder);
    utsname system{};
    uname(&system);

    kind = options.kind;
    uniqueId = LoadOrCreateDeviceId(options.storageFolder / "device-id");
    model = fmt::format("{} desktop ({})", &system.sysname[0], &system.machine[0]);
    name = system.nodename;
    operatingSystem = fmt::format("{} {}", &system.sysname[0], &system.release[0]);
    locale = UserLocale();
    appVersion = options.appVersion;
    dataFolder = options.storageFolder;
}

std::vector<NetworkAddress> DesktopDevice::NetworkAddresses() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return {};
    // Frees the whole list on every way out, so the texts must be copied before the method
    // returns.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);

    std::vector<NetworkAddress> addresses;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface without an address has a null pointer here.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        if (family != AF_INET && family != AF_INET6) continue;
        const socklen_t size = family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
        std::array<char, NI_MAXHOST> text{};
        // The numeric form needs no name lookup, so this does not wait for a DNS server.
        if (getnameinfo(entry->ifa_addr, size, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST) == 0) {
            addresses.push_back({text.data(), family == AF_INET6});
        }
    }
    return addresses;
}

bool DesktopDevice::SupportsIPv6() const {
    // Opening the socket sends nothing. It shows that the system knows IPv6, not that an IPv6
    // network can be reached.
    const int probe = socket(AF_INET6, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (probe >= 0) close(probe);
    return probe >= 0;
}

}  // namespace platform
