/*
 * Queues pointer, wheel, text and key input as closures and delivers them in order during the
 * input phase. A press opens a gesture that remembers what was hit, which node took the press and
 * which one is being dragged; moves and the release are routed by that memory rather than by what
 * lies under the pointer. Events climb from a node to its parents until a handler takes them.
 */
#include "engine/input/input.h"

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/canvas/raycast.h"
#include "engine/input/pointer_handler.h"
#include "engine/runtime.h"
#include "engine/scene/node.h"

namespace engine::Input {

namespace {
using PointerMethod = void (PointerHandler::*)(const PointerEvent&);

/// A finger wobbles by less than this during a tap.
constexpr float kDragThreshold = 28;

bool Offer(const Ref<Node>& node, PointerMethod method, const PointerEvent& event) {
    if (!node) return false;
    bool isTaken = false;
    // Iterates over a copy, since a handler may add or remove components.
    for (const auto& component : std::vector(node->Components())) {
        auto* handler = dynamic_cast<PointerHandler*>(component.get());
        if (!handler || !component->IsActiveAndEnabled()) continue;
        // The flag is shared by all handlers of the event, so it is reset before each call. Every
        // active handler on the node is called, even after one has taken the event.
        event.isPassedOn = false;
        RunLogged([&] { (handler->*method)(event); });
        isTaken |= !event.isPassedOn;
    }
    return isTaken;
}

/// Returns the node that took the event.
Ref<Node> Bubble(Ref<Node> node, PointerMethod method, const PointerEvent& event) {
    while (node && !Offer(node, method, event) && node) node = node->Parent();
    // The loop tests `node` again after the offer, because a handler can destroy the node it runs
    // on and there is then no parent to ask.
    return node;
}

// Climbs from `node` to the first ancestor that contains `other`. Pressing a button's label and
// releasing on its icon thus yields the button. Without `other` the result is null.
Ref<Node> CommonAncestor(Ref<Node> node, const Ref<Node>& other) {
    while (node && other && !other->IsWithin(*node)) node = node->Parent();
    return other ? node : nullptr;
}

class Dispatcher {
public:
    Dispatcher() {
        Runtime::Current().On(Phase::Input).Add(nullptr, [this] {
            // Cleared just before delivery, so the flags hold until the next input phase.
            wasPressed = wasReleased = false;
            // The queue is emptied first: input that a handler enqueues waits for the next phase
            // and does not disturb this loop.
            for (const auto& deliver : std::exchange(queue, {})) RunLogged(deliver);
        });
    }

    void Press(Vec2 point) {
        // There is only one gesture at a time, so a second press ends the first without a click.
        if (press) Release(false);
        position = point;
        wasPressed = true;
        press = Gesture{{.position = point, .pressPosition = point, .hit = Raycast(point)}};
        press->holder = Bubble(press->event.hit, &PointerHandler::OnPointerDown, press->event);
    }

    void Move(Vec2 point) {
        position = point;
        if (!press || point == press->event.position) return;
        auto& event = press->event;
        // The event keeps the press position until the threshold is passed. Moves to 10 and then
        // 20 pixels away do nothing; one to 30 starts the drag with a delta covering all 30.
        if (!press->hasMoved && glm::distance(point, event.pressPosition) < kDragThreshold) return;
        event.delta = point - std::exchange(event.position, point);
        event.isDragStart = !std::exchange(press->hasMoved, true);
        if (!event.isDragStart) {
            Offer(press->dragged, &PointerHandler::OnDrag, event);
            return;
        }
        // Bubbles from what was pressed, not from what the pointer has reached. If no node takes
        // it, `dragged` stays unassigned, later moves go nowhere and a click remains possible.
        press->dragged = Bubble(event.hit, &PointerHandler::OnDrag, event);
        if (press->dragged && press->holder && press->holder != press->dragged) {
            // The holder is replaced before its handler runs. The dragging node then receives the
            // pointer-up at the release.
            Offer(std::exchange(press->holder, press->dragged), &PointerHandler::OnPointerUp, event);
        }
    }

    void Release(bool mayClick) {
        if (!press) return;
        // The gesture is taken out before any handler runs, so `IsPointerDown` is already false
        // for them.
        auto gesture = *std::exchange(press, std::nullopt);
        gesture.event.position = position;
        wasReleased = true;
        // Looked up before the pointer-up handlers can change the scene. `IsAssigned` also counts
        // a dragged node that has since been destroyed, so its drag still rules out a click.
        const auto under = mayClick && !gesture.dragged.IsAssigned() ? Raycast(position) : nullptr;
        const auto clicked = CommonAncestor(gesture.event.hit, under);
        if (gesture.holder.IsAssigned()) {
            Offer(gesture.holder, &PointerHandler::OnPointerUp, gesture.event);
        } else {
            Bubble(gesture.event.hit, &PointerHandler::OnPointerUp, gesture.event);
        }
        // A common ancestor above the holder means that the pointer left it, so there is no click.
        if (clicked && (!gesture.holder || clicked->IsWithin(*gesture.holder))) {
            Bubble(clicked, &PointerHandler::OnPointerClick, gesture.event);
        }
        Offer(gesture.dragged, &PointerHandler::OnEndDrag, gesture.event);
    }

    struct Gesture {
        PointerEvent event;
        Ref<Node> holder;
        Ref<Node> dragged;
        bool hasMoved = false;
    };

    std::vector<std::function<void()>> queue;
    std::optional<Gesture> press;
    Vec2 position{0};
    bool wasPressed = false;
    bool wasReleased = false;
    Event<const std::string&> onText;
    Event<Key> onKey;
};

PerRun<Dispatcher> dispatcher;

void Enqueue(std::function<void()> deliver) { dispatcher->queue.push_back(std::move(deliver)); }
}  // namespace

void PointerDown(Vec2 screenPoint) {
    Enqueue([screenPoint] { dispatcher->Press(screenPoint); });
}

void PointerMove(Vec2 screenPoint) {
    Enqueue([screenPoint] { dispatcher->Move(screenPoint); });
}

void PointerUp(Vec2 screenPoint) {
    // The move comes first so that the release sees the final position, and a quick swipe can
    // still become a drag.
    PointerMove(screenPoint);
    Enqueue([] { dispatcher->Release(true); });
}

void PointerCancel() {
    Enqueue([] { dispatcher->Release(false); });
}

void Wheel(Vec2 screenPoint, Vec2 notches) {
    Enqueue(
        [=] { Bubble(Raycast(screenPoint), &PointerHandler::OnWheel, {.position = screenPoint, .delta = notches}); });
}

void Text(std::string utf8) {
    Enqueue([text = std::move(utf8)] { dispatcher->onText(text); });
}

void KeyDown(Key key) {
    Enqueue([key] { dispatcher->onKey(key); });
}

Vec2 PointerPosition() { return dispatcher->position; }
bool IsPointerDown() { return dispatcher->press.has_value(); }
// Both flags can be true in one frame, when a press and its release were queued together.
bool WasPointerPressed() { return dispatcher->wasPressed; }
bool WasPointerReleased() { return dispatcher->wasReleased; }
Event<const std::string&>& OnText() { return dispatcher->onText; }
Event<Key>& OnKey() { return dispatcher->onKey; }

}  // namespace engine::Input
