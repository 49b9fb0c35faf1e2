/*
 * Turns script files into statements and scenarios, and finds the files that scripts include.
 * ReadStatements strips comments, skips empty lines and nests what stands between a block's
 * opening and its `end`. ReadScenarios then splits the top level at its headings.
 */
#include "tools/playtest/script/script.h"

#include <fstream>

#include <boost/algorithm/string/trim.hpp>

#include "engine/runtime.h"
#include "tools/playtest/failure.h"

namespace playtest {
namespace {

std::string WithoutComment(const std::string& line) {
    bool isQuoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') isQuoted = !isQuoted;
        if (line[i] == '#' && !isQuoted) return line.substr(0, i);
    }
    return line;
}

// The blank after the keyword keeps words such as `iffy` from opening a block.
bool OpensBlock(const std::string& text) {
    return text.starts_with("repeat ") || text.starts_with("if ") || text.starts_with("while ");
}

}  // namespace

std::vector<Statement> ReadStatements(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) Fail("{}: cannot be read", file.string());

    // A stack whose first entry is nameless and collects the top level. Those above it are blocks
    // waiting for their `end`.
    std::vector<Statement> open(1);
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        // Empty lines and comments are counted too, so the number matches the file.
        Statement statement{file, ++number, boost::trim_copy(WithoutComment(line))};
        if (statement.text == "end") {
            if (open.size() == 1) Fail("{}:{}: there is no block to end", file.string(), number);
            // Moved out before pop_back destroys it, then added to the body of the block around
            // it.
            statement = std::move(open.back());
            open.pop_back();
            open.back().body.push_back(std::move(statement));
        } else if (!statement.text.empty()) {
            (OpensBlock(statement.text) ? open : open.back().body).push_back(std::move(statement));
        }
    }
    if (open.size() > 1) Fail("{}:{}: the block has no end", file.string(), open.back().line);
    return std::move(open.front().body);
}

std::vector<Scenario> ReadScenarios(const std::filesystem::path& file) {
    constexpr std::string_view kHeading = "scenario ";
    std::vector<Statement> prelude;
    std::vector<Scenario> scenarios;
    for (auto& statement : ReadStatements(file)) {
        if (statement.text.starts_with(kHeading)) {
            // `prelude` is copied, not moved, since later scenarios begin with the same steps.
            scenarios.push_back({statement.text.substr(kHeading.size()), prelude});
        } else {
            (scenarios.empty() ? prelude : scenarios.back().statements).push_back(std::move(statement));
        }
    }
    if (scenarios.empty() && prelude.empty()) Fail("{}: there are no steps", file.string());
    // Without a heading, the whole file is one nameless scenario.
    if (scenarios.empty()) scenarios.push_back({"", std::move(prelude)});
    return scenarios;
}

std::filesystem::path ScriptsFolder() {
    return (engine::InstalledShareFolder() / "../../../../tests/play").lexically_normal();
}

std::filesystem::path FindIncluded(const std::string& name, const std::filesystem::path& from) {
    const auto fileName = name.ends_with(".play") ? name : name + ".play";
    // Climbs from the including script's folder to the root, so the nearest file wins: for
    // `/a/b/x.play` it looks in `/a/b`, `/a` and `/`.
    for (auto folder = std::filesystem::absolute(from); folder.has_relative_path();) {
        folder = folder.parent_path();
        if (exists(folder / fileName)) return std::filesystem::proximate(folder / fileName);
    }
    if (auto shared = std::filesystem::path("tests/play") / fileName; exists(shared)) return shared;
    Fail("there is no script '{}'", fileName);
}

}  // namespace playtest
