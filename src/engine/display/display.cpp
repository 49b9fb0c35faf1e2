/*
 * Keeps track of the one open Display through a pointer that its constructor sets and its
 * destructor clears, and captures the scene through the derived class's renderer.
 */
#include "engine/display/display.h"

#include <stdexcept>

#include "engine/display/renderer.h"
#include "engine/graphics/scene_drawing.h"
#include "engine/graphics/screen.h"

namespace engine {
namespace {

Display* currentDisplay = nullptr;

}  // namespace

Display* Display::Current() { return currentDisplay; }

Display::Display() {
    // Throwing before the assignment keeps the open display current, since no destructor runs for
    // an object whose constructor failed.
    if (currentDisplay) throw std::logic_error("A display is open already");
    currentDisplay = this;
}

Display::~Display() {
    currentDisplay = nullptr;
    Screen::FitTo(Screen::kSmallestSize);
}

Bitmap Display::Capture() { return GetRenderer().Capture(DrawScene()); }

}  // namespace engine
