/*
 * Sets up the phone a script plays on and searches the records that phone, server and log keep.
 * Preferences are written and read with their type worked out from the value, since scripts do not
 * state it. The record conditions each bring their entries to Search as a list of strings, which
 * counts the fits and describes the latest entries for the report.
 */
#include <algorithm>

#include <fmt/format.h>

#include "engine/graphics/screen.h"
#include "tools/playtest/failure.h"
#include "tools/playtest/pattern.h"
#include "tools/playtest/script/play.h"

namespace playtest {
namespace {

void SetScreen(Play& play, Arguments& arguments) {
    const auto size = Scripts::ParseSize(arguments.Text());
    if (!size) Fail("a size is written WIDTHxHEIGHT");
    play.session.Resize(*size);
    // Without `insets`, those set earlier stay in force.
    if (!arguments.Take("insets")) return;
    // Read ahead of the call so that the first number is the top and the second the bottom; within
    // one call the order would be open.
    const auto top = static_cast<float>(arguments.Number());
    engine::Screen::SetInsets(top, static_cast<float>(arguments.Number()));
}

void SetPreference(Play& play, Arguments& arguments) {
    auto& preferences = *play.session.phone.preferences;
    const auto key = arguments.Text();
    const auto value = arguments.Rest();
    // The spelling decides the type: 3 is stored as an integer, 3.0 as a float, and what is no
    // number as text without its quotes. The game must read a key as the type it was stored with.
    const auto number = ToNumber(value);
    if (!number) {
        preferences.SetString(key, Unquoted(value));
    } else if (value.find('.') != std::string::npos) {
        preferences.SetFloat(key, static_cast<float>(*number));
    } else {
        preferences.SetInt(key, static_cast<int>(*number));
    }
}

// A key read as the wrong type gives the fallback, so the right type is the one that ignores it.
std::string ReadPreference(Play& play, Arguments& arguments) {
    const auto& preferences = *play.session.phone.preferences;
    const auto key = arguments.Text();
    // Checked first, because an absent key would give the fallback for every type and end up as
    // text.
    if (!preferences.HasKey(key)) return "unset";
    // A stored 5 gives 5 both times, while a key of another type gives 0 and then 1.
    if (preferences.GetInt(key, 0) == preferences.GetInt(key, 1)) return std::to_string(preferences.GetInt(key));
    if (preferences.GetFloat(key, 0) == preferences.GetFloat(key, 1))
        return fmt::format("{}", preferences.GetFloat(key));
    return preferences.GetString(key);
}

/// Holds when one entry contains every remaining word; `exactly N` at the end asks for that many such entries.
Verdict Search(const std::vector<std::string>& entries, Arguments& arguments) {
    constexpr std::size_t kShown = 8;
    // Taken out before Texts collects the rest, or the option would be searched for as well.
    auto wanted = arguments.TakeOption("exactly");
    const auto pieces = arguments.Texts();
    const auto count = std::ranges::count_if(entries, [&](const auto& entry) {
        // The words may stand in any order but must all be in the same entry. With no words, every
        // entry fits.
        return std::ranges::all_of(pieces, [&](const auto& piece) { return Fits(entry, "*" + piece + "*"); });
    });
    auto finding = fmt::format("{} of {} entries fit; the latest entries are:", count, entries.size());
    // Starts at most 8 entries from the end: 20 entries begin at 12, and 3 begin at 0. Taking the
    // smaller number keeps the unsigned subtraction from wrapping round.
    for (auto i = entries.size() - std::min(entries.size(), kShown); i < entries.size(); ++i) {
        // Each entry is cut to 400 characters to keep the report readable.
        finding += fmt::format("\n     {:.400}", entries[i]);
    }
    // `exactly 0` asks that nothing fits; without the option one fit is enough.
    return {wanted ? count == wanted->Integer() : count > 0, finding};
}

const Steps kPhoneSteps = {
    {"screen", SetScreen},
    {"ios", [](Play& play, Arguments&) { play.session.phone.device->kind = platform::DeviceKind::IOS; }},
    {"time zone",
     [](Play& play, Arguments& arguments) { play.session.clock.utcOffset = static_cast<int>(arguments.Duration()); }},
    {"set preference", SetPreference},
    {"new phone", [](Play& play, Arguments&) { play.session.TakeNewPhone(); }},
};

const Readings kPhoneReadings = {
    {"preference", ReadPreference},
    {"clipboard", [](Play& play, Arguments&) { return play.session.phone.clipboard->text; }},
};

const Conditions kRecordConditions = {
    {"opened", [](Play& play, Arguments& arguments) { return Search(play.session.phone.opener->opened, arguments); }},
    {"analytics", [](Play& play, Arguments& arguments) { return Search(*play.session.phone.journal, arguments); }},
    {"telemetry",
     [](Play& play, Arguments& arguments) { return Search(play.session.control.TelemetryEvents(), arguments); }},
    {"logged",
     [](Play& play, Arguments& arguments) {
         std::vector<std::string> texts;
         for (const auto& message : play.session.log.messages) texts.push_back(message.text);
         return Search(texts, arguments);
     }},
    {"notification",
     [](Play& play, Arguments& arguments) {
         std::vector<std::string> texts;
         for (const auto& [id, notification] : play.session.phone.notifications->scheduled) {
             // Counted from the virtual clock at the time of asking: a fire time of 1000 reads `in
             // 60 s` when the clock says 940, and the number shrinks as the script waits. It is
             // part of the entry, so a script can search for it.
             const auto wait = notification.fireTime.time_since_epoch().count() -
                               static_cast<std::int64_t>(play.session.clock.Unix());
             texts.push_back(fmt::format("{}: {} (in {} s)", notification.title, notification.text, wait));
         }
         return Search(texts, arguments);
     }},
};

}  // namespace
}  // namespace playtest
