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

/// `failures` in the build folder that holds this program.
std::filesystem::path FailuresFolder();
/// A PNG's file name made of the title.
std::string PictureName(std::string title);
/// Prints the error, what led up to it and what is on screen, and saves a picture of that.
void ReportFailure(Session& session, const std::exception& error, const std::filesystem::path& picture);

/// Plays each scenario of a script in a session of its own, and prints how it went.
Tally RunScript(const std::filesystem::path& file, const RunOptions& options);

}  // namespace playtest
