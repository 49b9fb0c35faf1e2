#include "social/invites/dynamic_links_manager.h"

#include <boost/algorithm/string/split.hpp>

#include "core/logging/logger.h"

namespace Scripts::DynamicLinksManager {

std::string GetParameter(const std::string& link, int paramNumber) {
    Logger::Log("OnDynamicLink(). Received dynamic AbsoluteUri " + link);
    std::vector<std::string> pieces;
    boost::split(pieces, link, [](char character) { return character == '='; });
    if (paramNumber >= std::ssize(pieces)) return {};
    Logger::Log("received invite token = " + pieces[paramNumber]);
    return pieces[paramNumber];
}

}  // namespace Scripts::DynamicLinksManager
