/*
 * Registers the subcommands and turns the outcome of the chosen one into an exit code: success, a
 * failed run, or 2 for wrong usage.
 */
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "tools/playtest/commands/commands.h"

int main(int argc, char** argv) {
    constexpr int kWrongUsage = 2;
    CLI::App program("Plays Zandor without a window, on a virtual clock, against a server in the same process.");
    program.require_subcommand(1);
    program.failure_message(CLI::FailureMessage::help);
    playtest::AddRunCommand(program);
    playtest::AddGalleryCommand(program);
    playtest::AddBenchCommand(program);
    playtest::AddFaultsCommand(program);
    playtest::AddMonkeyCommand(program);

    try {
        // The subcommand's callback runs inside parse, so its exceptions arrive here as well.
        // RuntimeError derives from ParseError and must be caught first, or a failed run would
        // count as wrong usage.
        program.parse(argc, argv);
    } catch (const CLI::RuntimeError&) {
        return EXIT_FAILURE;
    } catch (const CLI::ParseError& error) {
        return program.exit(error) == 0 ? EXIT_SUCCESS : kWrongUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "zandor-playtest: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
