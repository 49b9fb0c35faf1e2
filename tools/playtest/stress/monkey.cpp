/*
 * Plays the game at random, as a run of new and advanced players, and has a Checkup judge its
 * state after each stretch. Play alternates Romp, which performs weighted random acts, with Check.
 * Staged state and tutorials go to the server before the game starts. Acts that may cost the game
 * a pushed message set `mayHaveMissedPushes`, which Check hands to the Checkup and clears. Hooks
 * on the session call back into the Monkey, to note the screens and popups seen and to choose
 * network faults.
 */
#include "tools/playtest/stress/monkey.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <fmt/ranges.h>

#include "core/state/game_state.h"
#include "tools/playtest/stress/checkup.h"
#include "ui/popups/popup.h"
#include "ui/screens/ui_manager.h"

namespace playtest {

namespace event = engine::display_event;

namespace {

/// Whether the game may have missed a pushed message since the `from`th line of its log. It drops those that arrive
/// while it loads or logs in again, such as a bot's attack, and never gets those sent before its socket has opened
/// again; it shows their effect only when it next gains the focus.
bool HasDroppedPush(const std::vector<engine::LogMessage>& messages, std::size_t from) {
    // Receipts count up and results count down, so two receipts and one result leave 1: a push was
    // dropped. The count is signed because a result may belong to a receipt before `from`.
    std::ptrdiff_t unhandled = 0;
    // The start is capped at the log's length, so a log shorter than `from` is simply not
    // searched.
    for (auto line = std::min(from, messages.size()); line < messages.size(); ++line) {
        const auto& text = messages[line].text;
        if (text.find("Websocket opened") != std::string::npos) return true;
        if (text.find("Websocket OnReceiveNotification()") != std::string::npos) ++unhandled;
        if (text.find("Notification result = ") != std::string::npos) --unhandled;
    }
    return unhandled > 0;
}

}  // namespace

// An odd seed begins with a new player, an even one with an advanced player. The session must
// outlive the Monkey, whose destructor still uses it.
Monkey::Monkey(Session& session, std::uint64_t seed, bool hasFaults)
    : session(session), dice(seed), hasFaults(hasFaults), isNextPlayerNew(seed % 2 == 1) {
    // The offers note at this level that their set-up was skipped because the player had moved on.
    session.log.Allow("Wrong screen for special offer");
    if (hasFaults) session.log.AllowLostRequests();
    session.afterFrame = [this] { LookAround(); };
}

Monkey::~Monkey() {
    // Both hooks capture `this` and would otherwise call into a destroyed object. The fault hook
    // can still be set here when an exception has cut Romp short.
    session.afterFrame = nullptr;
    session.network.chooseFault = nullptr;
}

void Monkey::Play(double seconds) {
    BecomeNextPlayer();
    for (double played = 0; played < seconds;) {
        // Stretches last 20 to 200 s, the last being cut to what remains: after 180 of 200 s, at
        // most 20 are left. A check follows each one, the last included.
        const double length = std::min(dice.Between(20, 200), seconds - played);
        Romp(length);
        played += length;
        Check();
        if (played < seconds && dice.Chance(0.25)) BecomeNextPlayer();
    }
}

void Monkey::BecomeNextPlayer() {
    session.TakeNewPhone();
    // The exchange yields the current kind and flips it for the next time, so the kinds strictly
    // alternate.
    if (std::exchange(isNextPlayerNew, !isNextPlayerNew)) {
        session.Note("a new player");
        session.control.ResetNewPlayers();
        session.control.StartNewPlayersWith({});
    } else {
        session.Note("an advanced player");
        StageAdvancedPlayer();
    }
    session.Start();
}

void Monkey::StageAdvancedPlayer() {
    auto& control = session.control;
    auto tutorials = control.AllTutorials();
    // Each tutorial but the mandatory one has a 15% chance of being left unfinished. Keeping that
    // one makes IsInFirstPlay false, without which StirWorld would do nothing.
    std::erase_if(tutorials, [this](const auto& key) { return key != "MANDATORY_TUTORIAL" && dice.Chance(0.15); });
    // The pets are staged as eggs, and only a hatched pet finishes the unlock; the tour that follows it waits for one.
    if (std::ranges::find(tutorials, "PET_INTRO") == tutorials.end()) std::erase(tutorials, "UNLOCK_PET");
    control.StartNewPlayersWith(tutorials);

    std::array<int, 5> levels{};
    const int lowest = dice.Below(5);
    // Levels run from `lowest` to 5: a lowest of 3 adds 0, 1 or 2. As `lowest` is at most 4, Below
    // gets at least 2 and never divides by zero.
    std::ranges::generate(levels, [&] { return lowest + dice.Below(6 - lowest); });
    control.SetForNewPlayers("location", std::to_string(dice.Below(6)));
    control.SetForNewPlayers("buildingsLevels", fmt::format("[{}]", fmt::join(levels, ",")));
    control.SetForNewPlayers("coins", dice.Pick(std::array{"1000", "5000000", "900000000"}));
    control.SetForNewPlayers("spins", dice.Pick(std::array{"3", "40", "2000"}));
    control.SetForNewPlayers("petsPremiumFoodPacksCount", std::to_string(1 + dice.Below(4)));
    control.SetForNewPlayers("petsExpElixirVolume", std::to_string(100 + dice.Below(2000)));
}

void Monkey::Romp(double seconds) {
    if (hasFaults) session.network.chooseFault = [this](const SentRequest&) { return ChooseFault(); };
    for (double left = seconds; left > 0;) {
        const double before = session.clock.Steady();
        // An absence of four hours takes only 10 s off `left`, whereas an act of 3 s takes off all
        // 3.
        Act();
        // A night away is not a night of play.
        left -= std::min(session.clock.Steady() - before, 10.0);
    }
    // The checkup that follows must meet a network that is online and free of chosen faults, or it
    // would blame the game for them.
    session.network.chooseFault = nullptr;
    session.network.isOnline = true;
}

void Monkey::Check() {
    session.Note("checkup");
    if (!session.IsRunning()) session.Start();
    Checkup checkup(session, dice.Below(1000));
    // Only ever raises the flag, which LeaveForAWhile or ChangeNetwork may have set already.
    if (HasDroppedPush(session.log.messages, checkedLog)) mayHaveMissedPushes = true;
    // Moved on before the checkup runs, so that what is logged during it is examined next time.
    checkedLog = session.log.messages.size();
    checkup.mayHaveMissedPushes = std::exchange(mayHaveMissedPushes, false);
    checkup.Run();
}

void Monkey::LookAround() {
    using namespace Scripts;
    constexpr int kFramesPerLook = 10;
    // The hook runs after a frame, but only every tenth frame is searched; a popup that comes and
    // goes in between is not recorded.
    if (!session.IsRunning() || engine::Time::FrameCount() % kFramesPerLook != 0) return;
    if (*GameState::IsGameLoaded && UIManager::hasInstance()) screens.insert(UIManager::Instance().currentScreen);
    for (const auto& popup : engine::FindObjectsOfType<Popup>()) popups.emplace(popup->ClassName());
}

Fault Monkey::ChooseFault() {
    using enum Fault::Kind;
    // Each of the five kinds strikes 0.8% of the requests. Of the others, a tenth are merely
    // delayed, by up to 3 s.
    if (dice.Chance(0.04)) return {dice.Pick(std::array{NeverSent, ReplyLost, Http500, Empty, Garbage})};
    return {.delay = dice.Chance(0.1) ? dice.Between(0, 3) : 0};
}

void Monkey::Act() {
    // Weights are relative: without faults they add up to 92.8, so a target is touched in about
    // 65% of the acts and a restart comes about once in 309. A weight of 0 keeps ChangeNetwork
    // from being drawn.
    const std::pair<double, void (Monkey::*)()> habits[] = {
        {60, &Monkey::TouchTarget}, {12, &Monkey::TapAnywhere}, {9, &Monkey::Swipe},
        {2, &Monkey::Type},         {6, &Monkey::Idle},         {1.5, &Monkey::LeaveForAWhile},
        {0.3, &Monkey::Restart},    {2, &Monkey::StirWorld},    {hasFaults ? 0.3 : 0, &Monkey::ChangeNetwork},
    };
    std::vector<double> weights;
    for (const auto& [weight, habit] : habits) weights.push_back(weight);

    if (!session.IsRunning()) session.Start();
    // Adds to the small weight of ChangeNetwork, so that the game does not stay offline for most
    // of a stretch.
    if (!session.network.isOnline && dice.Chance(0.15)) ChangeNetwork();
    std::invoke(habits[dice.Weigh(weights)].second, this);
    session.RunFor(dice.Chance(0.4) ? 0 : dice.Between(0, 0.8));
}

void Monkey::TouchTarget() {
    const auto targets = FindTargets();
    // Without targets there would be no weights, and the draw would index an empty list.
    if (targets.empty()) return TapAnywhere();
    std::vector<double> weights;
    for (const auto& target : targets) {
        // The rarely touched first, which leads into every corner; but the game is mostly spinning.
        const double novelty = 1 / std::sqrt(1 + touches[target.path]);
        weights.push_back(target.path.ends_with("/SpinButton") ? 8 : target.LeadsOn() ? 1.5 : novelty);
    }
    // The binding names every data member of a target, so adding one to that type breaks this
    // line.
    const auto& [path, point] = targets[dice.Weigh(weights)];
    ++touches[path];

    const bool holds = dice.Chance(0.1);
    session.Note((holds ? "hold " : "tap ") + path);
    finger.Tap(point, holds ? dice.Between(0.3, 2) : 0.05);
    // The first tap may have closed the game. The second lands on the same point, whatever is
    // there by now.
    if (!session.IsRunning() || !dice.Chance(0.1)) return;
    session.Note("and again");
    finger.Tap(point);
}

void Monkey::TapAnywhere() {
    const auto point = dice.Point();
    session.Note(fmt::format("tap at {:.0f} {:.0f}", point.x, point.y));
    finger.Tap(point);
}

void Monkey::Swipe() {
    // Separate statements fix the order of the draws; as arguments of one call, the two points
    // could be drawn either way round from the same seed.
    const auto from = dice.Point();
    const auto to = dice.Point();
    session.Note(fmt::format("swipe from {:.0f} {:.0f} to {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
    finger.Swipe(from, to, dice.Between(0.05, 0.6));
}

void Monkey::Type() {
    using enum engine::Key;
    // Pick returns a reference into the temporary array, so the result has to be copied within
    // this statement, as the std::string does.
    const std::string text = dice.Pick(
        std::array{"Ada", " ", "\"}\\", "<size=900>", "{0}%s", "Žofie 雪 🦊", "a very long name, 1234567890"});
    session.Note("type " + text);
    session.Send(event::Text{text});
    // No frame runs between the text and the key.
    if (dice.Chance(0.5)) session.Send(event::KeyDown{dice.Pick(std::array{Backspace, Enter, Escape})});
    session.Frame();
}

void Monkey::Idle() { session.RunFor(dice.Between(1, 4)); }

void Monkey::LeaveForAWhile() {
    constexpr double kDay = 24 * 3600;
    const bool minimises = dice.Chance(0.3);
    // Minimised, the game is away for 5 s, 10 min, 4 h or 26.4 h; with only the focus lost, for up
    // to 2 s.
    const double away = minimises ? dice.Pick(std::array{5.0, 600.0, kDay / 6, kDay * 1.1}) : dice.Between(0, 2);
    session.Note(fmt::format("{} for {:.1f} s", minimises ? "pause" : "lose focus", away));
    if (dice.Chance(0.3)) finger.Press(dice.Point());
    session.Send(event::Focus{false});
    if (minimises) {
        // A game that is still loading drops pushed messages, and does not refresh on its return.
        if (!*Scripts::GameState::IsGameLoaded) mayHaveMissedPushes = true;
        session.Send(event::Minimize{true});
        // The clock jumps here, whereas the other branch lets the game run on without the focus.
        session.clock.Pass(away);
        session.Send(event::Minimize{false});
    } else {
        session.RunFor(away);
    }
    session.Send(event::Focus{true});
}

void Monkey::Restart() {
    const bool isKilled = dice.Chance(0.5);
    session.Note(isKilled ? "restart killed" : "restart");
    isKilled ? session.Kill() : session.Quit();
    session.Start();
}

void Monkey::StirWorld() {
    if (!*Scripts::GameState::IsGameLoaded || IsInFirstPlay(session)) return;
    auto& control = session.control;
    const auto me = session.Me();
    const auto stagedEvent = [&] { return dice.Pick(std::array{"acorn_harvest", "lantern_night", "balloon_fair"}); };
    // A raid takes a tenth of the coins in whole numbers: 1000 gives 100, and fewer than 10 give
    // 0. An event lasts 30 to 629 s.
    const std::pair<const char*, std::function<void()>> happenings[] = {
        {"an attack", [&] { control.Attack(me); }},
        {"a raid", [&] { control.Raid(me, std::stoll(control.Get(me, "coins")) / 10); }},
        {"a gift", [&] { control.SendGift(me, dice.Pick(std::array{"spin", "coin"})); }},
        {"an invite is accepted", [&] { control.AcceptInvite(me); }},
        {"luck", [&] { control.ForceSpins(me, {dice.Pick(std::array{"attack", "raid", "shield", "spin"})}); }},
        {"an event", [&] { control.StartEvent(stagedEvent(), {.duration = 30 + dice.Below(600)}); }},
    };
    const auto& [name, happen] = dice.Pick(happenings);
    session.Note(name);
    // Only a runtime_error counts as a refusal and is noted; an exception of another kind ends the
    // play.
    try {
        happen();
    } catch (const std::runtime_error& refusal) {
        // The rules may forbid it just now, as they do an attack on an empty village.
        session.Note(refusal.what());
    }
}

void Monkey::ChangeNetwork() {
    session.network.isOnline = !session.network.isOnline;
    // Set in both directions: pushes find no socket while the network is off, and may still miss
    // it just after the return.
    mayHaveMissedPushes = true;
    session.Note(session.network.isOnline ? "network on" : "network off");
}

}  // namespace playtest
