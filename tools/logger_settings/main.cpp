/*
 * Command-line tool that changes which kinds of message each source folder logs. It reads the
 * settings file, applies the one subcommand given to the flags of a folder or of all folders, and
 * writes the file back with its leading comments kept. Wrong arguments, an unknown folder and a
 * failed read or write end with a message and a non-zero exit status.
 */
#include <fmt/ranges.h>
#include <CLI/CLI.hpp>

#include <fstream>

#include "core/logging/logger_settings.h"

namespace {

using Scripts::LoggerSettings;
using Scripts::LogsLevel;

// Differs from `EXIT_FAILURE`, so a script can tell a wrong command line from work that failed.
constexpr int kWrongUsage = 2;

/// The comment lines at the top of the file, which a designer wrote for the next one.
std::string LeadingComments(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::string comments;
    // The first line without a leading `#` ends the block, even a blank one, so comments further
    // down are not kept.
    for (std::string line; std::getline(stream, line) && line.starts_with('#');) comments += line + "\n";
    return comments;
}

std::shared_ptr<LoggerSettings> ReadSettings(const std::filesystem::path& file) {
    // Registers the file under the name that the load below looks up, so this has to come first.
    engine::AddDocument(engine::DocumentKind::Data, "LoggerSettings", engine::Value::ReadFile(file, file.string()));
    return engine::LoadData<LoggerSettings>("LoggerSettings");
}

void WriteSettings(const std::filesystem::path& file, const LoggerSettings& settings) {
    // The whole text is built before the file is opened, since opening it truncates it and would
    // lose the comments.
    const auto text = LeadingComments(file) + settings.Stored();
    std::ofstream stream(file, std::ios::trunc);
    stream << text;
    // Flushing here brings out a write error that the stream's destructor would pass over in
    // silence.
    if (!stream.flush()) throw std::runtime_error(file.string() + ": could not be written");
}

LogsLevel Combined(const std::vector<std::string>& names) {
    auto flags = 0;
    // The parsed value is used unchecked, so the names must have passed the `IsMember` check of
    // the command line.
    for (const auto& name : names) flags |= static_cast<int>(*engine::ParseEnum<LogsLevel>(name));
    return static_cast<LogsLevel>(flags);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App program("Sets which kinds of message each source folder of the game logs, in the log settings file.",
                     "zandor-logger-settings");
    // Exactly one subcommand is accepted, so at most one of the branches after parsing applies.
    program.require_subcommand(1);
    program.failure_message(CLI::FailureMessage::help);
    // Relative to the working directory. The existence check applies to a path given with
    // `--file`, not to this default.
    std::filesystem::path file = "assets/data/core/LoggerSettings.yaml";
    program.add_option("--file", file, "The settings file; assets/data/core/LoggerSettings.yaml")
        ->check(CLI::ExistingFile);

    std::vector<std::string> flagNames;
    // Taken from the enum, so that the help text and the check follow it when a flag is added.
    for (const auto& [name, flag] : engine::Enumerators<LogsLevel>()) flagNames.emplace_back(name);
    std::string key;
    std::vector<std::string> flags;
    // The subcommands share `key` and `flags`, which works because only one of them is parsed.
    // Both are bound by reference and have to live until parsing is done.
    const auto addKeyed = [&](const char* name, const char* help) {
        auto& command = *program.add_subcommand(name, help);
        command.add_option("FOLDER", key, "A source folder, with dots: core.assets")->required();
        command.add_option("FLAG", flags, fmt::format("{}", fmt::join(flagNames, ", ")))
            ->required()
            ->check(CLI::IsMember(flagNames));
        return &command;
    };
    const auto* enable = addKeyed("enable", "Lets the folder log these kinds of message too");
    const auto* disable = addKeyed("disable", "Stops the folder logging these kinds of message");
    const auto* set = addKeyed("set", "Lets the folder log these kinds of message only");
    auto& setAll = *program.add_subcommand("set-all", "Lets every folder log these kinds of message only");
    setAll.add_option("FLAG", flags, fmt::format("{}", fmt::join(flagNames, ", ")))
        ->required()
        ->check(CLI::IsMember(flagNames));
    program.add_subcommand("reinit", "Lists every folder of the game, and only those, keeping their flags");

    try {
        program.parse(argc, argv);
        const auto settings = ReadSettings(file);
        // `key` stays empty for set-all and reinit, which name no folder. An unknown one is
        // refused before the file is touched.
        if (!key.empty() && !settings->logLevel.contains(key)) {
            fmt::print(stderr, "zandor-logger-settings: {} is not a source folder of the game\n", key);
            return EXIT_FAILURE;
        }
        if (enable->parsed()) settings->EnableKeyLevel(key, Combined(flags));
        if (disable->parsed()) settings->DisableKeyLevel(key, Combined(flags));
        if (set->parsed()) settings->SetKeyLevel(key, Combined(flags));
        if (setAll.parsed()) settings->SetAllLevel(Combined(flags));
        // For reinit no branch above applies: reading the settings and writing them back is all it
        // does here.
        WriteSettings(file, *settings);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a parse error, but with exit code 0, and counts as
        // success.
        return program.exit(error) == 0 ? EXIT_SUCCESS : kWrongUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "zandor-logger-settings: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
