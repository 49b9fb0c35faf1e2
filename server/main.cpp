/*
 * Runs the game server as a program. It reads the options, starts the game and its listener,
 * prints the address, and then sleeps until SIGINT or SIGTERM. Leaving Serve tears both down in
 * the ordinary way, and the exit code tells wrong usage from a failure at run time.
 */
#include <csignal>
#include <cstdlib>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "server/game_server.h"
#include "server/listener.h"

namespace {

constexpr int kWrongUsage = 2;

void Serve(server::ServerOptions options, std::uint16_t port, const std::string& address) {
    // Blocked before the listener's thread exists, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    server::GameServer game(std::move(options));
    // Declared after the game, so it is destroyed first; it holds a reference to the game.
    const server::Listener listener(game, {.port = port, .address = address});
    fmt::print("{}\n", listener.Url());
    // Output to a pipe is buffered, and a process waiting there for the address would not see it
    // otherwise.
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    server::ServerOptions options;
    std::uint16_t port = 0;
    std::string address = "127.0.0.1";

    CLI::App app("Zandor's game server. Prints its address, then serves until interrupted.");
    app.set_version_flag("--version", ZANDOR_SERVER_VERSION);
    app.failure_message(CLI::FailureMessage::help);
    app.add_option("--port", port, "The port to listen on; a free one by default");
    app.add_option("--db", options.database, "The SQLite file that holds the players")->required();
    app.add_option("--seed", options.seed, "Makes the draws repeatable");
    app.add_option("--address", address, "The address to listen on")->capture_default_str();
    app.footer("ZANDOR_TELEMETRY_SECRET sets the secret that telemetry batches are checked against.");
    if (const char* secret = std::getenv("ZANDOR_TELEMETRY_SECRET")) options.telemetrySecret = secret;

    try {
        app.parse(argc, argv);
        Serve(std::move(options), port, address);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for --help and --version, whose exit code is 0. This handler must
        // stand before the next, which would catch these errors as well.
        return app.exit(error) == 0 ? EXIT_SUCCESS : kWrongUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "zandor-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
