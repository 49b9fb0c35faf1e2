#pragma once

#include <map>

#include "tools/playtest/session/session.h"
#include "tools/playtest/stress/dice.h"
#include "tools/playtest/stress/targets.h"

namespace playtest {

/// A sensible player who takes the phone over, in whatever state it is, to see that the game still works.
class Checkup {
public:
    Checkup(Session& session, std::uint64_t seed) : session(session), dice(seed) {}

    /// Finds the way back to the slot machine without restarting the game, through the first-play tutorial if that is
    /// unfinished, and spins once. Throws when there is no way, or when the balances are not the server's.
    void Run();

    /// Seconds for finding the way back: enough for the whole first-play tutorial, by trial and error.
    double patience = 900;
    /// A pushed message that finds no socket or no loaded game is lost until the game next gains the focus.
    bool mayHaveMissedPushes = false;
    /// Gives up when the connection is lost, in place of trying again.
    bool declinesRetry = false;
    /// Whether the game has asked about that.
    bool wasAskedToRetry = false;

private:
    void FindWayBack();
    void TryNextWay();
    bool IsAtSlotMachine() const;
    bool StaysQuiet();
    void ExpectBalancesToAgree();
    /// Taps the pet button of the slot machine, when it shows.
    bool VisitPets();
    void Refresh();
    void TopUpSpins();
    void Spin();

    Session& session;
    Dice dice;
    std::map<std::string, int> tries;
};

/// By the server's account.
bool IsInFirstPlay(const Session& session);

}  // namespace playtest
