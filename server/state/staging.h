#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "server/balance/balance.h"

namespace server {

struct EventRun {
    Range time;
    Range mania{-1, -1};
};

struct ForcedSpin {
    const Outcome* outcome = nullptr;
    int tokens = 0;
};

/// What a Control has arranged in place of chance and the calendar. Never stored, and empty in ordinary play.
struct Staging {
    bool quiet = false;
    /// Paths and JSON values.
    std::vector<std::pair<std::string, std::string>> newPlayerValues;
    /// An event listed here is off the rota, and stopped unless it has a run.
    std::map<std::string, std::optional<EventRun>> events;

    // By player.
    std::map<std::string, std::deque<ForcedSpin>> spins;
    std::map<std::string, std::vector<Coins>> digs;
    std::map<std::string, std::string> attackTargets;
};

}  // namespace server
