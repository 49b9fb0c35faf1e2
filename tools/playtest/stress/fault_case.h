#pragma once

#include "tools/playtest/script/runner.h"
#include "tools/playtest/script/script.h"

namespace playtest {

/// A scenario, cut at its lines `flow` and `afterwards`. Only the requests made during `steps` are failed.
struct Flow {
    std::string name;
    std::vector<Statement> setup;
    std::vector<Statement> steps;
    /// Played after the checkup. `${payments}` is the number of purchases that the store has confirmed to the game.
    std::vector<Statement> afterwards;
};

/// One way in which a request fails.
struct Mishap {
    std::string_view name;
    Fault::Kind kind = Fault::Kind::None;
    /// The game is killed after the server has carried the request out, before the reply arrives.
    bool kills = false;
};

struct FaultCase {
    const Flow* flow = nullptr;
    /// Among the flow's requests.
    std::size_t index = 0;
    std::string operation;
    Mishap mishap;

    std::string Name() const;
};

std::vector<Flow> ReadFlows(const std::filesystem::path& file);

/// Plays the flow undisturbed to learn its requests, and pairs each with each mishap. Throws when the flow fails.
std::vector<FaultCase> ListCases(const Flow& flow, const SessionOptions& options);

/// Plays the flow up to the fault and hands over to a Checkup that retries. If the game did ask, the case is played a
/// second time, declining. Prints what fails.
Tally RunCase(const FaultCase& faultCase, const SessionOptions& options);

}  // namespace playtest
