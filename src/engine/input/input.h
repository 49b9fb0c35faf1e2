#pragma once

#include "engine/base/event.h"
#include "engine/display/display_event.h"

/// The one finger and the keyboard. What is fed in is delivered, in order, in the next frame's input phase.
namespace engine::Input {

void PointerDown(Vec2 screenPoint);
void PointerMove(Vec2 screenPoint);
void PointerUp(Vec2 screenPoint);
/// Ends a press without a click, as when the application loses focus.
void PointerCancel();
void Wheel(Vec2 screenPoint, Vec2 notches);
void Text(std::string utf8);
void KeyDown(Key key);

Vec2 PointerPosition();
bool IsPointerDown();
/// In this frame, anywhere on the screen.
bool WasPointerPressed();
bool WasPointerReleased();

Event<const std::string&>& OnText();
Event<Key>& OnKey();

}  // namespace engine::Input
