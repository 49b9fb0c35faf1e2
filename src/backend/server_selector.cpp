/*
 * Fills in the address templates of a deployment when its asset loads, and publishes the component
 * through which they are read. Awake must have run before BundleDownload, which goes through the
 * static instance.
 */
#include "backend/server_selector.h"

#include <boost/algorithm/string/replace.hpp>

#include "core/logging/logger.h"
#include "platform/services.h"

namespace Scripts {

REGISTER_CLASS(ServersPathData);
REGISTER_CLASS(ServersPath);
REGISTER_CLASS(ServerSelector);

void ServersPathData::OnLoaded() {
    const auto& server = platform::Current().serverUrl;
    const auto socket = boost::replace_first_copy(server, "http", "ws");
    VisitFields([&]<class Member>(std::string_view, Member& address) {
        if constexpr (std::same_as<Member, std::string>) {
            boost::replace_all(address, "{server}", server);
            boost::replace_all(address, "{socket}", socket);
        }
    });
}

std::string ServerSelector::BundleDownload() {
    const auto& servers = Servers();
    return servers.isProduction ? servers.BundleDownload : servers.BundleDownload + "/" + servers.name;
}

void ServerSelector::Awake() {
    if (const auto earlier = std::exchange(*instance, this)) Destroy(earlier->node);
    KeepAcrossScenes(node);
    Logger::Log("Set ServerSelector instance. Bundle: " + BundleDownload());
}

}  // namespace Scripts
