/*
 * Lets a script steer the game server and read its state, through tables that pair a phrase with a
 * function. A function takes what it needs from the Arguments and hands it to
 * `play.session.control`; steps about a single player mean `play.session.Me()` unless the phrase
 * names another. Taking uses the arguments up, so the order of the takes is the grammar of a step.
 * Accepting an invite also leaves its result in the variable `invited`.
 */
#include <cmath>

#include <nlohmann/json.hpp>

#include "tools/playtest/script/play.h"

namespace playtest {
namespace {

/// Takes a value and gives it as JSON; a bare word is a text.
std::string TakeJson(Arguments& arguments) {
    // Whatever parses as JSON goes through unchanged, so 40 stays a number, [1,2] a list and true
    // a boolean. A word such as harbour does not parse and gets its quotes here.
    const auto value = Evaluate(arguments);
    return nlohmann::json::accept(value) ? value : nlohmann::json(value).dump();
}

// Reads `none`, `all`, `all but` some names, or a plain list. With tutorials A, B and C, `all but
// B` gives A and C. Names in a plain list are not checked here.
std::vector<std::string> TakeTutorials(Play& play, Arguments& arguments) {
    if (arguments.Take("none")) return {};
    if (!arguments.Take("all")) return arguments.Texts();
    auto tutorials = play.session.control.AllTutorials();
    if (arguments.Take("but")) {
        for (const auto& excepted : arguments.Texts()) {
            // A misspelt exception stops the step, as it erases nothing. Naming one twice does
            // too, since the first mention has already removed it.
            if (std::erase(tutorials, excepted) == 0) throw std::runtime_error("there is no tutorial " + excepted);
        }
    }
    return tutorials;
}

// Gives the name after `by`, or an empty string without one. Callers run this first, so that the
// option is gone when they count or read the remaining arguments.
std::string TakeOtherPlayer(Arguments& arguments) {
    auto player = arguments.TakeOption("by");
    return player ? player->Text() : "";
}

void StartEvent(Play& play, Arguments& arguments) {
    const auto event = arguments.Text();
    server::EventTiming timing;
    // A missing keyword leaves its field at the default of EventTiming. Fractions are rounded to
    // whole seconds, halves away from zero: 1.5 becomes 2.
    const auto read = [&](std::string_view keyword, std::int64_t& seconds) {
        if (arguments.Take(keyword)) seconds = std::llround(arguments.Duration());
    };
    read("in", timing.startsIn);
    read("for", timing.duration);
    read("mania after", timing.maniaStartsAfter);
    read("mania for", timing.maniaDuration);
    play.session.control.StartEvent(event, timing);
}

void SetOn(Play& play, const std::string& player, Arguments& arguments) {
    // The path needs its own statement: C++ leaves the order of evaluating call arguments open, so
    // TakeJson might otherwise consume the path as the value.
    const auto path = arguments.Text();
    play.session.control.Set(player, path, TakeJson(arguments));
}

const Steps kStateSteps = {
    {"server quiet", [](Play& play, Arguments&) { play.session.control.Quieten(); }},
    {"server new players have",
     [](Play& play, Arguments& arguments) {
         const auto path = arguments.Text();
         play.session.control.SetForNewPlayers(path, TakeJson(arguments));
     }},
    {"server new players finished",
     [](Play& play, Arguments& arguments) {
         play.session.control.StartNewPlayersWith(TakeTutorials(play, arguments));
     }},
    {"server finish",
     [](Play& play, Arguments& arguments) {
         play.session.control.FinishTutorials(play.session.Me(), TakeTutorials(play, arguments));
     }},
    {"server set", [](Play& play, Arguments& arguments) { SetOn(play, play.session.Me(), arguments); }},
    {"server set player", [](Play& play, Arguments& arguments) { SetOn(play, arguments.Text(), arguments); }},
};

const Steps kLuckSteps = {
    {"server force spins",
     [](Play& play, Arguments& arguments) { play.session.control.ForceSpins(play.session.Me(), arguments.Texts()); }},
    {"server force digs",
     [](Play& play, Arguments& arguments) {
         std::vector<std::int64_t> digs;
         while (!arguments.IsEmpty()) digs.push_back(arguments.Integer());
         play.session.control.ForceDigs(play.session.Me(), digs);
     }},
    {"server force attack target",
     [](Play& play, Arguments& arguments) {
         play.session.control.ForceAttackTarget(play.session.Me(), arguments.Text());
     }},
    {"server force raid target",
     [](Play& play, Arguments& arguments) {
         play.session.control.ForceRaidTarget(play.session.Me(), arguments.Text());
     }},
};

const Steps kOtherPlayerSteps = {
    {"server attack",
     [](Play& play, Arguments& arguments) {
         const auto attacker = TakeOtherPlayer(arguments);
         std::optional<int> building;
         // With nothing left to read the building stays unset, which is not the same as building
         // 0.
         if (!arguments.IsEmpty()) building = static_cast<int>(arguments.Integer());
         play.session.control.Attack(play.session.Me(), building, attacker);
     }},
    {"server raid",
     [](Play& play, Arguments& arguments) {
         const auto raider = TakeOtherPlayer(arguments);
         play.session.control.Raid(play.session.Me(), arguments.Integer(), raider);
     }},
    {"server gift",
     [](Play& play, Arguments& arguments) {
         const auto sender = TakeOtherPlayer(arguments);
         play.session.control.SendGift(play.session.Me(), arguments.Text(), sender);
     }},
    {"server accept invite",
     [](Play& play, Arguments&) { play.variables["invited"] = play.session.control.AcceptInvite(play.session.Me()); }},
};

const Steps kCalendarSteps = {
    {"server start event", StartEvent},
    {"server stop event", [](Play& play, Arguments& arguments) { play.session.control.StopEvent(arguments.Text()); }},
    {"server start offer",
     [](Play& play, Arguments& arguments) {
         std::optional<std::int64_t> seconds;
         if (auto length = arguments.TakeOption("for")) seconds = std::llround(length->Duration());
         play.session.control.StartOffer(play.session.Me(), arguments.Text(), seconds);
     }},
    {"server stop offer",
     [](Play& play, Arguments& arguments) { play.session.control.StopOffer(play.session.Me(), arguments.Text()); }},
};

/// A pet or an event has no record until the player first meets it.
std::string ReadState(Play& play, const std::optional<std::string>& player, const std::string& path) {
    // A runtime_error raised in here becomes NoValue, whatever its cause, and keeps its message.
    try {
        return play.session.control.Get(player ? *player : play.session.Me(), path);
    } catch (const std::runtime_error& error) {
        throw NoValue(error.what());
    }
}

const Readings kServerReadings = {
    {"me", [](Play& play, Arguments&) { return play.session.Me(); }},
    {"server", [](Play& play, Arguments& arguments) { return ReadState(play, std::nullopt, arguments.Text()); }},
    {"server player",
     [](Play& play, Arguments& arguments) {
         const auto player = arguments.Text();
         return ReadState(play, player, arguments.Text());
     }},
};

}  // namespace
}  // namespace playtest
