/*
 * Turns the command line into desktop settings, plays the game with them and maps the outcome to
 * an exit code. The options write into the settings through callbacks while the line is parsed, so
 * a value that is refused ends the program before a window opens.
 */
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "app/application.h"
#include "app/desktop/desktop_game.h"
#include "platform/desktop/data_folder.h"

namespace {

// Kept apart from EXIT_FAILURE, which stands for a game that could not start or broke off.
constexpr int kWrongUsage = 2;

void AddOptions(CLI::App& program, Scripts::DesktopSettings& settings) {
    const auto add = [&](const char* name, const char* value, const char* help,
                         const std::function<void(const std::string&)>& take) {
        return program.add_option_function(name, take, help)->option_text(value);
    };

    // The callbacks hold a reference to the settings, which must therefore outlive the parsing.
    add("--data-dir", "DIR", "Where your progress is kept; ~/.local/share/zandor by default",
        [&](const std::string& folder) { settings.dataFolder = folder; });
    add("--size", "WxH", "The window's size, such as 540x960", [&](const std::string& size) {
        settings.windowSize = Scripts::ParseSize(size);
        if (!settings.windowSize) throw CLI::ValidationError("--size", "write it as WIDTHxHEIGHT");
    });
    add("--server", "URL", "Play on this server instead of the built-in one", [&](const std::string& url) {
        settings.serverUrl = url.substr(0, url.find_last_not_of('/') + 1);
        if (!settings.serverUrl.starts_with("http://") && !settings.serverUrl.starts_with("https://")) {
            throw CLI::ValidationError("--server", "the address must begin with http:// or https://");
        }
    });
    add("--open-link", "URL", "Start from an invite link", [&](const std::string& link) { settings.link = link; });
    add("--platform", "android|ios", "Whose store and sign-in to show", [&](const std::string& name) {
        // The check on this option admits two names, so whatever is not ios is android.
        settings.deviceKind = name == "ios" ? platform::DeviceKind::IOS : platform::DeviceKind::Android;
    })->check(CLI::IsMember({"android", "ios"}));
}

}  // namespace

int main(int argc, char** argv) {
    Scripts::DesktopSettings settings{.dataFolder = platform::DataFolder::DefaultPath(), .version = ZANDOR_VERSION};
    CLI::App program("Zandor: spin, build your village, and raid your neighbours'.", "zandor");
    program.set_version_flag("--version", ZANDOR_VERSION);
    program.failure_message(CLI::FailureMessage::help);
    program.footer("With --server, ZANDOR_TELEMETRY_SECRET sets the secret that telemetry is signed with.");
    AddOptions(program, settings);

    try {
        program.parse(argc, argv);
        Scripts::PlayOnDesktop(settings);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for --help and --version. Its exit prints the text and returns 0 for
        // those, and the various codes for real mistakes become one.
        return program.exit(error) == 0 ? EXIT_SUCCESS : kWrongUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "zandor: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
