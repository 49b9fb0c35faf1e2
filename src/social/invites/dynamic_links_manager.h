#pragma once

#include <string>

namespace Scripts::DynamicLinksManager {

/// The piece of a received link at `paramNumber` when it is cut at every "="; empty when there is none.
std::string GetParameter(const std::string& link, int paramNumber);

}  // namespace Scripts::DynamicLinksManager
