#pragma once

namespace CLI {
class App;
}

namespace playtest {

// Each adds a subcommand that prints one JSON object as its last line, and throws CLI::RuntimeError to fail.

void AddRunCommand(CLI::App& program);
void AddGalleryCommand(CLI::App& program);
void AddBenchCommand(CLI::App& program);
void AddFaultsCommand(CLI::App& program);
void AddMonkeyCommand(CLI::App& program);

}  // namespace playtest
