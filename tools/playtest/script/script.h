#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace playtest {

/// One line of a script, with the lines up to its `end` when it opens a block.
struct Statement {
    std::filesystem::path file;
    int line = 0;
    std::string text;
    std::vector<Statement> body;
};

/// A story that is played on a new phone and a new server.
struct Scenario {
    /// Empty in a script that names none.
    std::string name;
    std::vector<Statement> statements;
};

/// Throws, with file and line, when the file cannot be read or its blocks do not close.
std::vector<Statement> ReadStatements(const std::filesystem::path& file);

/// Splits a script at its `scenario` lines. Each scenario begins with the lines above the first of them.
std::vector<Scenario> ReadScenarios(const std::filesystem::path& file);

/// tests/play, found from the build folder that holds this program, so that it works from any folder.
std::filesystem::path ScriptsFolder();

/// Looks for `name`.play beside the including file, then in each folder above it, then below tests/play.
std::filesystem::path FindIncluded(const std::string& name, const std::filesystem::path& from);

}  // namespace playtest
