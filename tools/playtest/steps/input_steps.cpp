/*
 * Turns a script's touch, wheel and key phrases into events for the session. Tap, hold, press and
 * a swipe's start share TakeTarget, which waits for a node that can be reached, whereas poke goes
 * through TakePlace and accepts a covered one. Finger performs the gestures; typing, keys and
 * scrolling send their events directly. Options such as `within` are taken out of the arguments
 * before the positional parts are read.
 */
#include <algorithm>
#include <utility>

#include "engine/canvas/coordinates.h"
#include "engine/controls/scroll_view.h"
#include "engine/graphics/screen.h"
#include "tools/playtest/failure.h"
#include "tools/playtest/screen/aim.h"
#include "tools/playtest/screen/sight.h"
#include "tools/playtest/script/play.h"
#include "tools/playtest/session/finger.h"

namespace playtest {
namespace {

using engine::Vec2;

// In seconds. Serves when no `within` is given, and as the fixed limit for scrolling.
constexpr double kReachLimit = 20;

double TakeLimit(Arguments& arguments) {
    auto limit = arguments.TakeOption("within");
    return limit ? limit->Duration() : kReachLimit;
}

/// Takes `at X Y` or a selector.
Vec2 TakeTarget(Play& play, Arguments& arguments) {
    // Taken first even for `at X Y`, which does not wait and so makes no use of it.
    const double limit = TakeLimit(arguments);
    if (!arguments.Take("at")) return Finger(play.session).Reach(Selector(arguments.Raw()), limit);
    const double x = arguments.Number();
    return {x, arguments.Number()};
}

/// The middle of a visible node, whatever lies over it.
Vec2 TakePlace(Play& play, Arguments& arguments) {
    const double limit = TakeLimit(arguments);
    const Selector selector(arguments.Raw());
    play.session.RequireGame();
    // Waits for sight only, not for rest or a free path, so the place is where the node is in the
    // frame it is first found.
    if (!play.session.RunUntil([&] { return !selector.FindVisible().empty(); }, limit)) {
        Fail("after {} s, {}", limit, selector.ExplainAbsence());
    }
    // No frame has passed since the condition held, so the list still has a first node.
    return Sight().AreaOf(*selector.FindVisible().front()).Center();
}

void Swipe(Play& play, Arguments& arguments) {
    // The y axis points up: `up` by 300 from (200, 400) ends at (200, 700).
    constexpr std::pair<std::string_view, Vec2> kDirections[] = {
        {"left", {-1, 0}}, {"right", {1, 0}}, {"up", {0, 1}}, {"down", {0, -1}}};
    const auto name = arguments.Text();
    const auto* direction = std::ranges::find(kDirections, name, &std::pair<std::string_view, Vec2>::first);
    if (direction == std::end(kDirections)) Fail("a swipe goes left, right, up or down");

    // Both options are removed before `from` is looked for, so they do not get in the way of the
    // target.
    auto length = arguments.TakeOption("in");
    auto distance = arguments.TakeOption("by");
    // Without `from`, the swipe begins in the middle of the screen.
    const Vec2 from = arguments.Take("from") ? TakeTarget(play, arguments) : engine::Screen::Size() / 2.0f;
    const Vec2 to = from + direction->second * static_cast<float>(distance ? distance->Number() : 500);
    Finger(play.session).Swipe(from, to, length ? length->Duration() : 0.2);
}

void ScrollTo(Play& play, Arguments& arguments) {
    constexpr float kCloseEnough = 100;
    const Selector selector(arguments.Raw());
    play.session.RequireGame();
    std::optional<Vec2> lastGap;
    // Runs once a frame and turns the wheel by one step each time, until the node is near the
    // middle of its scroll view or the view can go no further.
    const auto hasArrived = [&] {
        const auto nodes = selector.FindActive();
        if (nodes.empty()) return false;
        const auto view = nodes.front()->GetInParent<engine::ScrollView>();
        if (!view) Fail("{} is in no scroll view", nodes.front()->Path());

        const Vec2 middle = engine::ScreenRectOf(*view->node).Center();
        // An axis the view does not scroll is multiplied by 0. In a vertical view a gap of (30,
        // 250) counts as (0, 250), and the wheel is sent (0, 1).
        const Vec2 gap =
            (engine::ScreenRectOf(*nodes.front()).Center() - middle) * Vec2(view->horizontal, view->vertical);
        // An unchanged gap means the last wheel step moved nothing. Nodes near the ends of a list
        // cannot reach the middle, so there it is enough that they show. The first pass has no
        // earlier gap and cannot end this way.
        const bool isAtEnd = std::exchange(lastGap, gap) == gap && Sight().Shows(*nodes.front());
        if (isAtEnd || glm::length(gap) < kCloseEnough) return true;
        play.session.Send(engine::display_event::Wheel{middle, glm::sign(gap)});
        return false;
    };
    if (!play.session.RunUntil(hasArrived, kReachLimit)) Fail("the wheel does not bring {} into view", selector.Text());
}

void PressKey(Play& play, Arguments& arguments) {
    using enum engine::Key;
    const std::map<std::string, engine::Key> keys = {
        {"F1", F1}, {"Backspace", Backspace}, {"Enter", Enter}, {"Escape", Escape}};
    const auto key = keys.find(arguments.Text());
    if (key == keys.end()) Fail("the keys are F1, Backspace, Enter and Escape");
    // Sends only the key going down, then runs a frame so that the game has handled it before the
    // next step.
    play.session.Send(engine::display_event::KeyDown{key->second});
    play.session.Frame();
}

const Steps kInputSteps = {
    {"tap", [](Play& play, Arguments& arguments) { Finger(play.session).Tap(TakeTarget(play, arguments)); }},
    {"poke", [](Play& play, Arguments& arguments) { Finger(play.session).Tap(TakePlace(play, arguments)); }},
    {"hold",
     [](Play& play, Arguments& arguments) {
         // Read in a statement of its own, because C++ does not fix the order in which a call's
         // arguments are evaluated, and the target stands before the duration.
         const auto point = TakeTarget(play, arguments);
         Finger(play.session).Tap(point, arguments.Duration());
     }},
    {"press", [](Play& play, Arguments& arguments) { Finger(play.session).Press(TakeTarget(play, arguments)); }},
    {"release", [](Play& play, Arguments&) { Finger(play.session).Release(); }},
    {"swipe", Swipe},
    {"scroll to", ScrollTo},
    {"type",
     [](Play& play, Arguments& arguments) {
         play.session.Send(engine::display_event::Text{arguments.Text()});
         play.session.Frame();
     }},
    {"key", PressKey},
};

}  // namespace
}  // namespace playtest
