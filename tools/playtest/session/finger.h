#pragma once

#include "tools/playtest/screen/selector.h"
#include "tools/playtest/session/session.h"

namespace playtest {

/// The player's finger on a session's screen. Every gesture lets the frames pass that it would take.
class Finger {
public:
    explicit Finger(Session& session) : session(session) {}

    /// Waits until a node can be reached and has come to rest, and says where. Throws, naming the obstacle, when the
    /// time is up.
    engine::Vec2 Reach(const Selector& selector, double limitSeconds);

    void Press(engine::Vec2 point);
    void Release();
    void Tap(engine::Vec2 point, double seconds = 0.05);
    void Swipe(engine::Vec2 from, engine::Vec2 to, double seconds = 0.2);

private:
    Session& session;
};

}  // namespace playtest
