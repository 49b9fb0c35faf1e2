/*
 * Shows a single system sheet about a world file that cannot be opened. The constructor installs a
 * small set of platform services, loads a backdrop and puts up the sheet; Frame then passes input
 * on, advances the runtime and presents the picture. The Quit choice and the display's quit event
 * both end the runtime, which HasQuit reports to the owner of the loop.
 */
#include "app/world_fault_window.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/canvas/label.h"
#include "engine/data/library.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "platform/mailbox.h"
#include "platform/sandbox/canvas_sheets.h"
#include "platform/sheet.h"

namespace Scripts {
namespace {

namespace event = engine::display_event;
using Cause = server::UnusableWorld::Cause;

struct Explanation {
    const char* problem;
    const char* remedy;
};

Explanation Explain(Cause cause) {
    switch (cause) {
        case Cause::Forbidden:
            return {"The game is not allowed to read or change the file that keeps it:",
                    "Give yourself the right to read and change that file, or move it somewhere else to start a new "
                    "world."};
        case Cause::InUse:
            return {"Another program is using the file that keeps it:",
                    "Close that program, then start the game again."};
        // Leaves the switch for the text below, which therefore also answers for a value that no
        // case names.
        case Cause::Damaged: break;
    }
    return {"The file that keeps it is damaged, or it is not a world of this game:",
            "To start a new world, move that file somewhere else. To go on with your world, put back a copy that "
            "you saved."};
}

/// Breaks the path after a slash wherever it would run out of the sheet, which would otherwise shrink the whole message
/// to keep the path on one line.
std::string BreakPath(const std::string& path) {
    // Measures with the label of the sheet's own template, so that the breaks suit the width and
    // font size the message is shown with.
    const auto message = engine::LoadTemplate("system/Sheet")->Find("Panel")->Find("Message");
    const auto& label = *message->Get<engine::Label>();
    const auto fits = [&](const std::string& line) {
        // The layout shrinks text that is too wide, so a resulting size below the label's own
        // means that the line does not fit.
        return engine::LayOutText(engine::LiteralText(line), label, {message->Size().x, 0}).size >= label.size;
    };
    std::string broken, line;
    for (std::size_t start = 0; start < path.size();) {
        // Each piece ends with its slash, and the last one ends with the path: "/home/me/world.db"
        // gives "/home/", "me/" and "world.db". When no slash is left, the minimum turns npos into
        // the last index.
        const auto end = std::min(path.find('/', start + 1), path.size() - 1) + 1;
        const auto piece = path.substr(start, end - start);
        // The test for an empty line prevents a break before the first piece; a piece too wide by
        // itself still goes on a line of its own, uncut.
        if (!line.empty() && !fits(line + piece)) broken += std::exchange(line, {}) + "\n";
        line += piece;
        start = end;
    }
    return broken + line;
}

// Sets only the mailbox and the sheets and leaves the other services at their defaults, so code
// that runs under this window must keep to these two.
platform::Services SheetsOnly() {
    platform::Services services;
    services.mailbox = std::make_shared<platform::Mailbox>();
    services.sheets = std::make_shared<platform::CanvasSheets>();
    return services;
}

struct PointerAndQuit {
    void operator()(const event::PointerDown& down) const { engine::Input::PointerDown(down.position); }
    void operator()(const event::PointerMove& move) const { engine::Input::PointerMove(move.position); }
    void operator()(const event::PointerUp& up) const { engine::Input::PointerUp(up.position); }
    void operator()(const event::Quit&) const { runtime.Quit(); }
    // Takes the events that no overload above names, since std::visit needs a match for each
    // alternative.
    void operator()(const auto&) const {}

    engine::Runtime& runtime;
};

}  // namespace

WorldFaultWindow::WorldFaultWindow(engine::Clock& clock, engine::Display& display, const std::filesystem::path& world,
                                   Cause cause, const engine::RuntimeOptions& options)
    : display(display), installation(SheetsOnly()), runtime(clock, options) {
    runtime.On(engine::Phase::Input).Add(nullptr, [] { engine::RunLogged([] { platform::Current().Poll(); }); });
    engine::Instantiate(engine::LoadTemplate("login/FaultBackdrop"));
    const auto [problem, remedy] = Explain(cause);
    // The Quit choice captures `this`, so the window must stay at its address while the sheet is
    // up.
    platform::Current().sheets->Show(
        {.name = "WorldFault_Sheet",
         .title = "Your world could not be opened",
         .message =
             fmt::format("{}\n{}\n\n{} The game has left the file as it was.", problem, BreakPath(world), remedy),
         .choices = {{"Quit", "Quit", platform::SheetChoice::Style::Primary, [this] { runtime.Quit(); }}},
         .isSandbox = false});
}

void WorldFaultWindow::Frame() {
    for (const auto& event : display.PollEvents()) std::visit(PointerAndQuit{runtime}, event);
    // Also catches a quit among the events just handled, so that no further frame is run or
    // presented after it.
    if (runtime.HasQuit()) return;
    runtime.Frame();
    display.Present();
}

}  // namespace Scripts
