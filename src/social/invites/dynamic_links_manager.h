#pragma once

#include <string>

#include "engine/tasks/task.h"

namespace Scripts::DynamicLinksManager {

/// A short link that carries a fresh token of the player's; empty when none could be made.
engine::Task<std::string> GetInviteLink();

/// The piece of a received link at `paramNumber` when it is cut at every "="; empty when there is none.
std::string GetParameter(const std::string& link, int paramNumber);

}  // namespace Scripts::DynamicLinksManager
