/*
 * Plays the given scripts one after another in this process and adds up their tallies. The parsed
 * options go to RunScript almost as they are; Execute only fills in the trace and the folder for
 * failures, which depend on other options.
 */
#include <fstream>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "tools/playtest/commands/commands.h"
#include "tools/playtest/failure.h"
#include "tools/playtest/script/runner.h"

namespace playtest {
namespace {

struct RunCommand {
    void Execute() {
        std::ofstream trace;
        if (!traceFile.empty()) {
            // The file is opened once, before the first script, so that all scripts write to the
            // same trace. The options hold only a pointer to this local stream, which is valid
            // until Execute returns.
            trace.open(traceFile);
            if (!trace) Fail("{} cannot be written", traceFile.string());
            options.session.trace = &trace;
        }
        // Failures go next to the screenshots when a folder was given for those.
        options.failureFolder = options.pictureFolder.empty() ? FailuresFolder() : options.pictureFolder;

        Tally tally;
        for (const auto& file : files) tally += RunScript(file, options);
        fmt::print("{{\"passed\":{},\"failed\":{}}}\n", tally.passed, tally.failed);
        // Catches an --only that fits no scenario, where nothing fails but nothing is tested
        // either.
        if (tally.failed > 0 || tally.passed == 0) throw CLI::RuntimeError();
    }

    std::vector<std::filesystem::path> files;
    std::filesystem::path traceFile;
    RunOptions options;
};

}  // namespace

void AddRunCommand(CLI::App& program) {
    const auto run = std::make_shared<RunCommand>();
    auto& command = *program.add_subcommand("run", "Plays scripts");
    command.add_option("FILE", run->files, "The .play scripts")->required();
    command.add_option("--only", run->options.only, "Plays only the scenarios whose name contains this");
    command.add_option("--shots", run->options.pictureFolder, "Saves the scripts' screenshots in this folder");
    command.add_option("--trace", run->traceFile, "Writes every request, reply and push to this file, as JSON lines");
    command.add_option("--seed", run->options.session.seed, "Decides every draw")->capture_default_str();
    command.add_flag("--log", run->options.session.printsLog, "Prints the game's log");
    command.callback([run] { run->Execute(); });
}

}  // namespace playtest
