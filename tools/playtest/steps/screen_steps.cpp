/*
 * Answers a script's questions about the nodes on screen and shows templates, pictures and
 * outlines. Phrases that name a node go through TakeSelector and mostly TakeNode, so a game that
 * is not running and a node that is not visible are told apart. A reading without a node or
 * content throws NoValue, which lets a waiting condition ask again. Conditions return a verdict
 * along with a finding for the report.
 */
#include <fmt/format.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/controls/toggle.h"
#include "engine/data/library.h"
#include "tools/playtest/failure.h"
#include "tools/playtest/screen/aim.h"
#include "tools/playtest/screen/outline.h"
#include "tools/playtest/screen/sight.h"
#include "tools/playtest/script/play.h"

namespace playtest {
namespace {

Selector TakeSelector(Play& play, Arguments& arguments) {
    // Comes first, so that a stopped game is reported as such and not as an absent node.
    play.session.RequireGame();
    return Selector(arguments.Raw());
}

/// The first visible node that fits.
engine::Ref<engine::Node> TakeNode(Play& play, Arguments& arguments) {
    const auto selector = TakeSelector(play, arguments);
    const auto nodes = selector.FindVisible();
    if (nodes.empty()) throw NoValue(selector.ExplainAbsence());
    return nodes.front();
}

std::string ReadText(Play& play, Arguments& arguments) {
    const auto node = TakeNode(play, arguments);
    const auto text = Sight().TextOf(*node);
    if (!text) throw NoValue(node->Path() + " shows no text");
    return *text;
}

/// The text's first run of digits, read across the marks that group thousands.
std::string ReadNumber(Play& play, Arguments& arguments) {
    const auto text = ReadText(play, arguments);
    // In `Cost: 1,250 gold` the run starts at the 1, ends before the g, and gives 1250. A point or
    // minus sign is not part of a run, so 2.5 reads as 2.
    const auto first = text.find_first_of("0123456789");
    if (first == std::string::npos) throw NoValue(fmt::format("\"{}\" holds no number", text));
    // The search works on bytes, so both bytes of the no-break space belong to the set. If the
    // text ends with the run, the length is huge and substr stops at the end.
    auto digits = text.substr(first, text.find_first_not_of("0123456789, \u00A0", first) - first);
    // Takes the grouping marks out again. The unsigned parameter matters, because isdigit is
    // undefined for negative values.
    std::erase_if(digits, [](unsigned char character) { return std::isdigit(character) == 0; });
    return digits;
}

std::string ReadSprite(Play& play, Arguments& arguments) {
    const auto node = TakeNode(play, arguments);
    for (const auto& drawable : node->GetAllInChildren<engine::Drawable>()) {
        const auto sprites = drawable->Sprites();
        // Only a drawable's first sprite is considered, and labels are passed over because their
        // text is what `text` reads.
        if (!sprites.empty() && sprites.front() && !drawable.As<engine::Label>()) return sprites.front().Name();
    }
    throw NoValue(node->Path() + " shows no picture");
}

void ShowTemplate(Play& play, Arguments& arguments) {
    constexpr int kAboveTheGame = 30000;
    // Starts a game itself when none is running, so a script can open with this step.
    if (!play.session.IsRunning()) play.session.Start({.firstScene = ""});
    // Removed at once rather than later, so that the template shown before is gone when its
    // successor of the same name is created.
    engine::DestroyImmediate(engine::FindNode("Easel"));
    const auto easel = engine::Node::Create("Easel");
    easel->Add<engine::Canvas>()->sortingOrder = kAboveTheGame;
    const auto shown = engine::Instantiate(engine::LoadTemplate(arguments.Text()), easel);
    // A template with a canvas of its own expects it to cover the screen, as it would at the top level.
    if (shown->Get<engine::Canvas>() && shown->Size() == engine::Vec2(0)) shown->SetAnchors({0, 0}, {1, 1});
    // Done after the anchors are set, so the template becomes active at its final size, whatever
    // state it was saved in.
    shown->SetActive(true);
    play.session.Frame();
}

const Steps kScreenSteps = {
    {"screenshot", [](Play& play, Arguments& arguments) { play.TakePicture(arguments.Text()); }},
    {"show", ShowTemplate},
    {"tree",
     [](Play& play, Arguments& arguments) {
         play.session.RequireGame();
         // Without a selector the whole screen is outlined briefly; with one, the first visible
         // node that fits is outlined in full.
         fmt::print("{}",
                    arguments.IsEmpty() ? Outline(Detail::Brief) : Outline(Detail::Full, *TakeNode(play, arguments)));
     }},
};

Verdict AbsenceOf(const Selector& selector) {
    // The selector is captured by value because the verdict outlives the caller's local one. The
    // explanation is worked out only when somebody asks for it.
    return {.investigate = [selector] { return selector.ExplainAbsence(); }};
}

const Conditions kScreenConditions = {
    {"visible",
     [](Play& play, Arguments& arguments) {
         const auto selector = TakeSelector(play, arguments);
         const auto nodes = selector.FindVisible();
         if (nodes.empty()) return AbsenceOf(selector);
         return Verdict{true, nodes.front()->Path() + " is visible"};
     }},
    {"active",
     [](Play& play, Arguments& arguments) {
         const auto selector = TakeSelector(play, arguments);
         const auto nodes = selector.FindActive();
         if (nodes.empty()) return AbsenceOf(selector);
         return Verdict{true, nodes.front()->Path() + " is active"};
     }},
    {"tappable",
     [](Play& play, Arguments& arguments) {
         // Takes a single aim and does not wait for the node to rest, so a moving one can count as
         // tappable.
         const auto aim = AimAt(TakeSelector(play, arguments));
         return Verdict{aim.point.has_value(), aim.point ? "it can be tapped" : aim.obstacle};
     }},
    {"checked",
     [](Play& play, Arguments& arguments) {
         const auto node = TakeNode(play, arguments);
         const auto toggle = node->GetInChildren<engine::Toggle>();
         // An absent node merely has no value yet, but one without a toggle is a mistake in the
         // script, and waiting would not help.
         if (!toggle) Fail("{} is no toggle", node->Path());
         return Verdict{toggle->IsOn(), toggle->IsOn() ? "it is on" : "it is off"};
     }},
};

// `count` gives 0 when nothing fits, while the readings built on TakeNode have no value then.
const Readings kScreenReadings = {
    {"text", ReadText},
    {"number", ReadNumber},
    {"sprite", ReadSprite},
    {"count", [](Play& play,
                 Arguments& arguments) { return std::to_string(TakeSelector(play, arguments).FindActive().size()); }},
    {"scene",
     [](Play& play, Arguments&) {
         play.session.RequireGame();
         return engine::ActiveSceneName();
     }},
};

}  // namespace
}  // namespace playtest
