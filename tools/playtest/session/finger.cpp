/*
 * Turns gestures into pointer events for the session and runs a frame after each event, so the
 * game meets press, moves and release in separate frames. Reach looks at the target once a frame
 * and returns the point that callers pass to the gestures. Tap and Swipe are built on Press and
 * Release.
 */
#include "tools/playtest/session/finger.h"

#include <cmath>
#include <utility>

#include "engine/input/input.h"
#include "tools/playtest/failure.h"
#include "tools/playtest/screen/aim.h"

namespace playtest {

using engine::Vec2;

Vec2 Finger::Reach(const Selector& selector, double limitSeconds) {
    // Some things never rest, like a balloon.
    constexpr double kPatience = 0.75;
    constexpr float kRestingSpeed = 20;
    session.RequireGame();

    Aim aim;
    double lastMissed = session.clock.Steady();
    const auto isReady = [&] {
        // Keeps last frame's point, so two successive sightings are needed to judge the speed.
        const auto previous = std::exchange(aim, AimAt(selector)).point;
        if (!aim.point) lastMissed = session.clock.Steady();
        if (!aim.point || !previous) return false;
        // At 60 frames a second a node rests when it moves at most 20 / 60 = 0.33 units in a
        // frame. One that keeps moving is accepted after 0.75 s without a miss.
        return glm::distance(*aim.point, *previous) <= kRestingSpeed * session.frameTime ||
               session.clock.Steady() - lastMissed >= kPatience;
    };
    // A node that can be reached but still moves when time is up does not fail: its latest point
    // is returned.
    if (!session.RunUntil(isReady, limitSeconds) && !aim.point) Fail("after {} s, {}", limitSeconds, aim.obstacle);
    return *aim.point;
}

void Finger::Press(Vec2 point) {
    session.Send(engine::display_event::PointerDown{point});
    session.Frame();
}

void Finger::Release() {
    session.RequireGame();
    session.Send(engine::display_event::PointerUp{engine::Input::PointerPosition()});
    session.Frame();
}

void Finger::Tap(Vec2 point, double seconds) {
    Press(point);
    // Press has already used one frame: 0.05 s at 60 frames a second is that frame and two more.
    session.RunFor(seconds - session.frameTime);
    Release();
}

void Finger::Swipe(Vec2 from, Vec2 to, double seconds) {
    Press(from);
    const auto frames = std::max(2L, std::lround(seconds / session.frameTime));
    for (long frame = 1; frame <= frames; ++frame) {
        const float progress = static_cast<float>(frame) / static_cast<float>(frames);
        session.Send(engine::display_event::PointerMove{engine::Mix(from, to, progress)});
        session.Frame();
    }
    Release();
}

}  // namespace playtest
