#pragma once

#include <map>
#include <set>

#include "tools/playtest/session/finger.h"
#include "tools/playtest/stress/dice.h"
#include "ui/screens/ui_screen.h"

namespace playtest {

/// Plays at random, as one new or advanced player after another, while the rest of the world attacks. Every few
/// minutes a Checkup takes over.
class Monkey {
public:
    /// With `hasFaults`, requests fail and the network comes and goes.
    Monkey(Session& session, std::uint64_t seed, bool hasFaults);
    Monkey(const Monkey&) = delete;
    ~Monkey();

    /// Throws at the first fault that it finds.
    void Play(double seconds);

    /// What it has seen so far.
    std::set<Scripts::UIScreen> screens;
    std::set<std::string> popups;

private:
    void BecomeNextPlayer();
    void StageAdvancedPlayer();
    void Romp(double seconds);
    void Check();
    void LookAround();
    Fault ChooseFault();

    void Act();
    void TouchTarget();
    void TapAnywhere();
    void Swipe();
    void Type();
    void Idle();
    void LeaveForAWhile();
    void Restart();
    void StirWorld();
    void ChangeNetwork();

    Session& session;
    Finger finger{session};
    Dice dice;
    bool hasFaults;
    bool isNextPlayerNew;
    bool mayHaveMissedPushes = false;
    /// How much of the game's log the last checkup had seen.
    std::size_t checkedLog = 0;
    std::map<std::string, int> touches;
};

}  // namespace playtest
