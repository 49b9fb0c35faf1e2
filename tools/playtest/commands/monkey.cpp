/*
 * Plays one random session in this process and prints what it covered. An exception during play is
 * reported as a failure but does not skip the JSON summary, which is printed before the command
 * throws.
 */
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "tools/playtest/commands/commands.h"
#include "tools/playtest/script/runner.h"
#include "tools/playtest/stress/monkey.h"

namespace playtest {
namespace {

struct MonkeyCommand {
    void Execute() const {
        // The session stands outside the try block because the handler still needs it for the
        // failure report. If its constructor throws, the exception goes on to main and no summary
        // is printed.
        Session session(options);
        Monkey monkey(session, options.seed, hasFaults);
        int failed = 0;
        try {
            // Play takes seconds of the game's clock: the default of 10 minutes becomes 600.
            monkey.Play(minutes * 60.0);
            // Quitting belongs to the test, so an exception while the game shuts down counts as a
            // failure too.
            session.Quit();
        } catch (const std::exception& error) {
            failed = 1;
            fmt::print("FAILED monkey with seed {}\n", options.seed);
            // The seed in the picture's name keeps failures of different seeds from overwriting
            // one another.
            ReportFailure(session, error, FailuresFolder() / fmt::format("monkey_{}.png", options.seed));
        }
        fmt::print("{{\"minutes\":{},\"spins\":{},\"screens\":{},\"popups\":{},\"failed\":{}}}\n", minutes,
                   session.network.CountSent("DoSpin"), monkey.screens.size(), monkey.popups.size(), failed);
        if (failed > 0) throw CLI::RuntimeError();
    }

    SessionOptions options;
    int minutes = 10;
    bool hasFaults = false;
};

}  // namespace

void AddMonkeyCommand(CLI::App& program) {
    const auto monkey = std::make_shared<MonkeyCommand>();
    auto& command = *program.add_subcommand("monkey", "Plays at random, and checks that the game still works");
    command.add_option("--seed", monkey->options.seed, "Decides every draw")->capture_default_str();
    command.add_option("--minutes", monkey->minutes, "How long it plays, by the game's clock")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    command.add_flag("--faults", monkey->hasFaults, "Lets requests fail and the network come and go");
    command.add_flag("--log", monkey->options.printsLog, "Prints the game's log, and what the player does");
    command.callback([monkey] { monkey->Execute(); });
}

}  // namespace playtest
