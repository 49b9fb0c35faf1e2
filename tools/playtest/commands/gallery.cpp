/*
 * Plays the .play scripts of one folder in parallel and has them save their pictures in another.
 * The order of the files fixes the index of each job, and the tallies that come back decide the
 * count printed and whether the command fails.
 */
#include <algorithm>
#include <thread>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "tools/playtest/commands/commands.h"
#include "tools/playtest/commands/parallel.h"
#include "tools/playtest/script/script.h"

namespace playtest {
namespace {

struct GalleryCommand {
    void Execute() const {
        std::vector<std::filesystem::path> files;
        // The iterator does not go down into subfolders, and it throws if the folder cannot be
        // opened.
        for (const auto& entry : std::filesystem::directory_iterator(scripts)) {
            if (entry.path().extension() == ".play") files.push_back(entry.path());
        }
        // A directory is listed in no particular order. Sorting ties each job index, which
        // RunInParallel prints when a job ends badly, to the same script on every run.
        std::ranges::sort(files);

        const RunOptions options{.pictureFolder = folder, .failureFolder = folder / "failures"};
        const auto tally = RunInParallel(static_cast<int>(files.size()), jobs,
                                         [&](int index) { return RunScript(files[index], options); });
        fmt::print("{{\"pictures\":{}}}\n", tally.pictures);
        // An empty folder gives an empty tally, so zero pictures has to count as a failure of its
        // own.
        if (tally.failed > 0 || tally.pictures == 0) throw CLI::RuntimeError();
    }

    std::filesystem::path folder;
    std::filesystem::path scripts = ScriptsFolder() / "gallery";
    int jobs = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
};

}  // namespace

void AddGalleryCommand(CLI::App& program) {
    const auto gallery = std::make_shared<GalleryCommand>();
    auto& command = *program.add_subcommand("gallery", "Saves a picture of every screen and popup");
    command.add_option("DIR", gallery->folder, "Where the pictures go")->required();
    command.add_option("--scripts", gallery->scripts, "The folder of scripts that lead to them; tests/play/gallery");
    command.add_option("--jobs", gallery->jobs, "How many scripts play at once")->check(CLI::PositiveNumber);
    command.callback([gallery] { gallery->Execute(); });
}

}  // namespace playtest
