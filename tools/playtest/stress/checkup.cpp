#include "tools/playtest/stress/checkup.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "backend/request_manager.h"
#include "core/order/ordered_execution.h"
#include "core/state/game_params.h"
#include "core/state/game_state.h"
#include "core/state/inventory.h"
#include "slots/slot_machine_widget.h"
#include "tools/playtest/failure.h"
#include "tools/playtest/pattern.h"
#include "tools/playtest/screen/aim.h"
#include "tools/playtest/script/play.h"
#include "tools/playtest/session/finger.h"
#include "ui/popups/popup.h"
#include "ui/screens/ui_manager.h"

namespace playtest {
namespace {

using engine::Vec2;

constexpr double kQuietTime = 2;
constexpr double kAgreementLimit = 10;

/// The first balance on which the screen, or the state behind it, differs from the server; empty when they agree.
std::string FindDisagreement(Session& session) {
    const auto& inventory = Scripts::Inventory::Instance();
    const auto list = [](const auto& values) { return fmt::format("[{}]", fmt::join(values, ",")); };
    const std::pair<std::string, std::string> known[] = {
        {"coins", std::to_string(inventory.Coins)},           {"spins", std::to_string(inventory.Spins)},
        {"shields", std::to_string(inventory.Shields)},       {"location", std::to_string(inventory.Location)},
        {"buildingsLevels", list(inventory.buildingsLevels)}, {"buildingsBroken", list(inventory.buildingsBroken)},
    };
    for (const auto& [path, value] : known) {
        const auto truth = session.control.Get(session.Me(), path);
        if (value != truth) return fmt::format("the game has {} {}, the server {}", path, value, truth);
    }

    const std::string shown[] = {
        "number CoinsCounter == ${server coins}",
        "count TopToolbar_Widget/Shield == ${server shields}",
        fmt::format("number SpinsNumber == {}", std::min<int>(inventory.Spins, inventory.spinsCap)),
    };
    for (const auto& condition : shown) {
        const auto verdict = Play(session, {}).Test(condition);
        if (!verdict.holds) return fmt::format("'{}' does not hold: {}", condition, verdict.Explain());
    }
    return {};
}

bool AreStarsRight(Session& session) {
    return Play(session, {}).Test("number TopToolbar_Widget/Stars == ${server stars}").holds;
}

}  // namespace

bool IsInFirstPlay(const Session& session) {
    return !Fits(session.control.Get(session.Me(), "finishedTutorials"), "*MANDATORY_TUTORIAL*");
}

void Checkup::Run() {
    FindWayBack();
    if (mayHaveMissedPushes) Refresh();
    ExpectBalancesToAgree();
    TopUpSpins();
    Spin();
    ExpectBalancesToAgree();
}

void Checkup::FindWayBack() {
    tries.clear();
    for (const double end = session.clock.Steady() + patience; !StaysQuiet(); TryNextWay()) {
        if (session.clock.Steady() > end) Fail("nothing leads back to the slot machine in {} s", patience);
    }
}

void Checkup::TryNextWay() {
    constexpr double kPause = 0.4, kHoldTime = 1.5;
    constexpr int kMostRetries = 8;
    Finger finger(session);
    // A call that has had an empty reply no longer takes the server's refusal, so retrying it can be futile.
    const bool givesUp = declinesRetry || tries["retry"] >= kMostRetries;
    const Selector answer(givesUp ? "LostConnection_Popup/Break*" : "LostConnection_Popup/Retry*");
    if (const auto aim = AimAt(answer); aim.point) {
        wasAskedToRetry = true;
        ++tries["retry"];
        session.Note(answer.Text());
        finger.Tap(*aim.point);
        session.RunFor(kPause);
        return;
    }

    struct Way {
        std::string name;
        /// How many fruitless tries of the likelier ways it takes before this one gets its turn.
        int reluctance;
        std::function<void()> take;
    };
    const auto swipe = [&](Vec2 from, Vec2 to) {
        return [&finger, from, to] { finger.Swipe(from * engine::Screen::Size(), to * engine::Screen::Size()); };
    };
    std::vector<Way> ways;
    const auto machine = *Scripts::GameState::IsGameLoaded ? Scripts::SlotMachine_Widget::Find() : nullptr;
    for (const auto& target : FindTargets()) {
        const bool endsAutospin = machine && machine->IsAutoSpin() && target.path.ends_with("/SpinButton");
        // One lesson wants a button held.
        const double length = !endsAutospin && tries[target.path] % 3 == 2 ? kHoldTime : 0.05;
        ways.push_back({target.path, endsAutospin || target.LeadsOn() ? 0 : 6,
                        [&finger, target, length] { finger.Tap(target.point, length); }});
    }
    ways.push_back({"wait", 0, [this] { session.RunFor(1); }});
    ways.push_back({"swipe down", 2, swipe({0.04f, 0.7f}, {0.04f, 0.3f})});
    ways.push_back({"swipe right", 4, swipe({0.04f, 0.5f}, {0.6f, 0.5f})});
    ways.push_back({"swipe up", 8, swipe({0.04f, 0.3f}, {0.04f, 0.7f})});
    ways.push_back({"tap anywhere", 6, [&] { finger.Tap(dice.Point()); }});

    const auto way = std::ranges::min(ways, {}, [this](const Way& each) { return each.reluctance + tries[each.name]; });
    ++tries[way.name];
    session.Note(way.name);
    way.take();
    session.RunFor(kPause);
    // Turning the privacy policy down closes the game.
    if (!session.IsRunning()) session.Start();
}

bool Checkup::IsAtSlotMachine() const {
    using namespace Scripts;
    if (!*GameState::IsGameLoaded || !UIManager::hasInstance()) return false;
    const auto machine = SlotMachine_Widget::Find();
    return machine && !machine->IsSpinning() && !machine->IsAutoSpin() &&
           UIManager::Instance().currentScreen == UIScreen::Slotmachine && !engine::FindObjectOfType<Popup>() &&
           AimAt(Selector("SpinButton")).point && !IsInFirstPlay(session);
}

bool Checkup::StaysQuiet() {
    constexpr double kGlance = 0.25;
    for (const double end = session.clock.Steady() + kQuietTime; IsAtSlotMachine(); session.RunFor(kGlance)) {
        if (session.clock.Steady() >= end) return true;
    }
    return false;
}

void Checkup::ExpectBalancesToAgree() {
    bool hasVisitedPets = false;
    for (double waited = 0;; waited += kQuietTime) {
        auto disagreement = FindDisagreement(session);
        // The refresh that follows an attack leaves the stars out.
        if (disagreement.empty() && !AreStarsRight(session)) {
            Refresh();
            if (!AreStarsRight(session)) disagreement = "the stars are not the server's, even after a refresh";
        }
        if (disagreement.empty()) return;
        if (waited >= kAgreementLimit) {
            // A pet lesson that waits for the pet screen holds the queue, and with it a popup that shows what the
            // server has paid meanwhile, such as a referral's reward. A player would go to the pets sooner or later.
            if (std::exchange(hasVisitedPets, true) || !Scripts::OrderedExecution::IsRunning() || !VisitPets()) {
                Fail("with everything quiet, {}", disagreement);
            }
            waited = 0;
        }
        FindWayBack();
    }
}

bool Checkup::VisitPets() {
    const auto aim = AimAt(Selector("PetsButton_Widget"));
    if (!aim.point) return false;
    session.Note("to the pets");
    Finger(session).Tap(*aim.point);
    session.RunFor(1);
    return true;
}

void Checkup::TopUpSpins() {
    const int highestBet = std::ranges::max(Scripts::GameParams::Instance().BET_MULTIPLIERS);
    if (Scripts::Inventory::Instance().Spins > highestBet) return;
    session.control.Set(session.Me(), "spins", std::to_string(5 * highestBet));
    Refresh();
}

void Checkup::Refresh() {
    // Regaining the focus reloads nothing while a flow holds the refresh off, as the daily gift does until its counters
    // are fetched; a player who found the game stale would come back once more.
    constexpr double kLockerPatience = 30;
    (void)session.RunUntil([] { return Scripts::RequestManager::RefreshFocusLockers->IsEmpty(); }, kLockerPatience);
    session.Note("refresh");
    session.Send(engine::display_event::Focus{false});
    session.Send(engine::display_event::Focus{true});
    FindWayBack();
}

void Checkup::Spin() {
    constexpr int kMostPresses = 5;
    const auto before = session.network.CountSent("DoSpin");
    session.control.ForceSpins(session.Me(), {"miss"});
    for (int presses = 0; session.network.CountSent("DoSpin") == before; ++presses) {
        if (presses == kMostPresses) Fail("the spin button does not spin");
        session.Note("spin");
        Finger(session).Tap(AimAt(Selector("SpinButton")).point.value());
        (void)session.RunUntil([] { return !Scripts::SlotMachine_Widget::Find()->IsSpinning(); }, 5);
        FindWayBack();
    }
}

}  // namespace playtest
