/*
 * Gives scripts the words for starting and ending the game, letting time pass, setting variables
 * and asking about the game's state. The constants are not used by name: constructing them adds
 * their phrases to the shared vocabularies. Each phrase reads its arguments from left to right and
 * then acts on the play's session.
 */
#include <fmt/format.h>

#include "core/state/game_state.h"
#include "tools/playtest/script/play.h"

namespace playtest {
namespace {

// Both parts are optional, but `scene` has to come before `link`, because each is looked for once
// and in this order.
void StartGame(Play& play, Arguments& arguments) {
    Scripts::LaunchOptions launch;
    if (arguments.Take("scene")) launch.firstScene = arguments.Text();
    if (arguments.Take("link")) launch.link = arguments.Text();
    play.session.Start(launch);
}

// Sends all the events before a single frame runs, so the game meets them together and in the
// order given.
void Announce(Play& play, std::initializer_list<engine::DisplayEvent> events) {
    for (const auto& event : events) play.session.Send(event);
    play.session.Frame();
}

const Steps kLifeCycleSteps = {
    {"start", StartGame},
    {"quit", [](Play& play, Arguments&) { play.session.Quit(); }},
    {"kill", [](Play& play, Arguments&) { play.session.Kill(); }},
    {"restart",
     [](Play& play, Arguments& arguments) {
         // Takes `killed` off first, so that what is left reads like the arguments of `start`.
         arguments.Take("killed") ? play.session.Kill() : play.session.Quit();
         StartGame(play, arguments);
     }},
    {"lose focus", [](Play& play, Arguments&) { Announce(play, {engine::display_event::Focus{false}}); }},
    {"gain focus", [](Play& play, Arguments&) { Announce(play, {engine::display_event::Focus{true}}); }},
    {"pause",
     [](Play& play, Arguments&) {
         Announce(play, {engine::display_event::Focus{false}, engine::display_event::Minimize{true}});
     }},
    {"resume",
     [](Play& play, Arguments&) {
         // Undoes `pause` in reverse: the window comes back before the focus does.
         Announce(play, {engine::display_event::Minimize{false}, engine::display_event::Focus{true}});
     }},
};

// `wait` plays every frame of its duration, while `pass` jumps: 60 s at 60 frames a second are
// 3600 frames for the one and a single frame for the other. `frame rate` stores the length of a
// frame, so 30 makes it 1/30 s for all that follows.
const Steps kTimeSteps = {
    {"wait", [](Play& play, Arguments& arguments) { play.session.RunFor(arguments.Duration()); }},
    {"pass",
     [](Play& play, Arguments& arguments) {
         play.session.clock.Pass(arguments.Duration());
         play.session.Frame();
     }},
    {"frame rate", [](Play& play, Arguments& arguments) { play.session.frameTime = 1 / arguments.Number(); }},
};

const Steps kScriptSteps = {
    {"let",
     [](Play& play, Arguments& arguments) {
         const auto name = arguments.Text();
         // The result is ignored, so the sign may be left out.
         arguments.Take("=");
         // The right side is evaluated first, so a reading that throws leaves the variable as it
         // was.
         play.variables[name] = Evaluate(arguments);
     }},
    {"print", [](Play&, Arguments& arguments) { fmt::print("{}\n", Evaluate(arguments)); }},
    {"allow exception", [](Play& play, Arguments& arguments) { play.session.log.Allow(arguments.Text()); }},
};

const Conditions kAppConditions = {
    {"loaded",
     [](Play& play, Arguments&) {
         // The flag is consulted only while a game runs, so one left over from an ended game does
         // not count.
         const bool isLoaded = play.session.IsRunning() && *Scripts::GameState::IsGameLoaded;
         return Verdict{isLoaded, isLoaded ? "the game has loaded" : "the game has not loaded"};
     }},
    {"running",
     [](Play& play, Arguments&) {
         const bool isRunning = play.session.IsRunning();
         return Verdict{isRunning, isRunning ? "the game is running" : "the game is not running"};
     }},
};

const Readings kAppReadings = {
    {"now",
     [](Play& play, Arguments&) { return std::to_string(static_cast<std::int64_t>(play.session.clock.Unix())); }},
    {"value", [](Play&, Arguments& arguments) { return arguments.Text(); }},
};

}  // namespace
}  // namespace playtest
