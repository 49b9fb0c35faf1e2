#pragma once

#include <filesystem>

#include "tools/playtest/session/session.h"

namespace playtest {

struct RunOptions {
    SessionOptions session;
    /// Where `screenshot` steps save; they are skipped when it is empty.
    std::filesystem::path pictureFolder;
    /// Where the screen is saved when a step fails.
    std::filesystem::path failureFolder;
    /// Only scenarios whose name contains it are played.
    std::string only;
};

struct Tally {
    int passed = 0;
    int failed = 0;
    int pictures = 0;

    Tally& operator+=(const Tally& other);
};

/// Plays each scenario of a script in a session of its own, and prints how it went.
Tally RunScript(const std::filesystem::path& file, const RunOptions& options);

}  // namespace playtest
