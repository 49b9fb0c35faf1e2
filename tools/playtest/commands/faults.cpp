/*
 * Builds a list of fault cases from the flows in one script and plays them through RunInParallel.
 * The options narrow the list by name first and by a seeded draw second, so the sample is taken
 * only from cases that fit the name. The command fails when a case fails and also when none
 * passes.
 */
#include <algorithm>
#include <random>
#include <thread>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "tools/playtest/commands/commands.h"
#include "tools/playtest/commands/parallel.h"
#include "tools/playtest/stress/fault_case.h"

namespace playtest {
namespace {

struct FaultsCommand {
    void Execute() const {
        const auto flows = ReadFlows(ScriptsFolder() / "common/main_flows.play");
        std::vector<FaultCase> cases;
        for (const auto& flow : flows) {
            // The prefix may end inside a flow's name or run on into the rest of a case's name, so
            // a flow is skipped only when neither string starts with the other. An empty prefix
            // keeps every flow.
            if (!flow.name.starts_with(only) && !only.starts_with(flow.name)) continue;
            std::ranges::copy(ListCases(flow, options), std::back_inserter(cases));
        }
        std::erase_if(cases, [this](const auto& each) { return !each.Name().starts_with(only); });
        // Shuffling and then cutting draws without repeats. Zero means no sampling, and a sample
        // at least as large as the list leaves it whole and in order.
        if (sample > 0 && sample < cases.size()) {
            std::ranges::shuffle(cases, std::mt19937_64(options.seed));
            cases.resize(sample);
        }

        const auto tally = RunInParallel(static_cast<int>(cases.size()), jobs,
                                         [&](int index) { return RunCase(cases[index], options); });
        fmt::print("{{\"cases\":{},\"failed\":{}}}\n", tally.passed + tally.failed, tally.failed);
        if (tally.failed > 0 || tally.passed == 0) throw CLI::RuntimeError();
    }

    SessionOptions options;
    std::string only;
    std::size_t sample = 0;
    // The standard lets hardware_concurrency return 0 when the number is unknown, hence the floor
    // of one.
    int jobs = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
};

}  // namespace

void AddFaultsCommand(CLI::App& program) {
    // CLI11 writes into these fields while it parses, after this function has returned. The
    // callback's copy of the pointer keeps them alive until then.
    const auto faults = std::make_shared<FaultsCommand>();
    auto& command = *program.add_subcommand("faults", "Fails each request of the main flows in each way");
    command.add_option("--seed", faults->options.seed, "Decides every draw")->capture_default_str();
    command.add_option("--only", faults->only, "Plays only the cases whose name starts with this");
    command.add_option("--sample", faults->sample, "Plays only so many of the faults, drawn by the seed");
    command.add_option("--jobs", faults->jobs, "How many cases play at once")->check(CLI::PositiveNumber);
    command.add_flag("--log", faults->options.printsLog, "Prints the game's log, and what the player does");
    command.callback([faults] { faults->Execute(); });
}

}  // namespace playtest
