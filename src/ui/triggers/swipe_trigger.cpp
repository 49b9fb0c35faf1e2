/*
 * Adds up the movement of a press until it is long enough to be a swipe, then asks UIManager for
 * the screen that the route table gives. BeginGesture clears the sum and the lock and notes where
 * the press began. Once a swipe is recognised, lockSwipe makes OnDrag ignore movement until the
 * pointer goes up, a new gesture begins or the route's callback frees it.
 */
#include "ui/triggers/swipe_trigger.h"

#include "engine/graphics/screen.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {

REGISTER_CLASS(Swipe_Trigger);

void Swipe_Trigger::OnPointerDown(const PointerEvent& event) {
    BeginGesture(event.position);
    Log::Info(fmt::format("SWIPE: down {}", 1 - clickPosition.x));
}

void Swipe_Trigger::OnDrag(const PointerEvent& event) {
    // The press itself may have gone to a button.
    if (event.isDragStart) BeginGesture(event.pressPosition);
    if (lockSwipe) return;
    tension += event.delta;
    if (const auto direction = Recognise()) {
        // Clearing the sum makes a second swipe of the same press cover the full distance again.
        tension = Vec2(0);
        lockSwipe = true;
        Swipe(*direction);
    }
}

void Swipe_Trigger::OnPointerUp(const PointerEvent&) {
    tension = Vec2(0);
    lockSwipe = false;
}

void Swipe_Trigger::BeginGesture(Vec2 pressPosition) {
    tension = Vec2(0);
    lockSwipe = false;
    clickPosition = pressPosition / Screen::Size();
}

// With the default fields, a press at 900 of 1080 pixels lies at about 0.83: a pull of 510 to the
// right fails the 0.8 limit, while one of -510 passes, since 1 - 0.83 is below 0.2. A sideways
// pull that fails its limit can still count as up or down.
std::optional<Swipe_Trigger::Direction> Swipe_Trigger::Recognise() const {
    if (tension.x > sensitivity && clickPosition.x < sideEdgeWidthLeft) return Direction::Right;
    if (tension.x < -sensitivity && 1 - clickPosition.x < sideEdgeWidthRight) return Direction::Left;
    if (tension.y > sensitivity) return Direction::Up;
    if (tension.y < -sensitivity) return Direction::Down;
    return std::nullopt;
}

void Swipe_Trigger::Swipe(Direction direction) {
    struct Route {
        Direction direction;
        UIScreen from;
        UIScreen to;
        /// Whether the same press may swipe again once the screen is reached.
        bool unlocks;
    };
    static constexpr Route kRoutes[] = {
        {Direction::Right, UIScreen::Menu_Village, UIScreen::Village, true},
        {Direction::Right, UIScreen::Menu_Slotmachine, UIScreen::Slotmachine, true},
        {Direction::Right, UIScreen::Slotmachine, UIScreen::MapColection, false},
        {Direction::Left, UIScreen::MapColection, UIScreen::Slotmachine, true},
        {Direction::Left, UIScreen::Slotmachine, UIScreen::Menu_Slotmachine, false},
        {Direction::Left, UIScreen::Village, UIScreen::Menu_Village, true},
        {Direction::Up, UIScreen::Slotmachine, UIScreen::Village, true},
        {Direction::Down, UIScreen::Village, UIScreen::Slotmachine, true},
    };

    auto& manager = UIManager::Instance();
    for (const Route& route : kRoutes) {
        // No two rows share both direction and starting screen, so their order doesn't matter, and
        // a pair without a row does nothing.
        if (route.direction != direction || route.from != manager.currentScreen) continue;
        // A refused switch never runs the callback, so the press then stays locked until it ends.
        manager.SwitchScreen(route.to, [self = Ref(this), unlocks = route.unlocks] {
            if (self && unlocks) self->lockSwipe = false;
        });
        return;
    }
}

}  // namespace Scripts
