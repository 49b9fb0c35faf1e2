/*
 * Keeps the logical width and fits the height to the display: 1000 by 3000 asks for 3240 and gets
 * 2520.
 */
#include "engine/graphics/screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Screen::FitTo(Vec2 displaySize) {
    if (displaySize.x <= 0) return;
    size.y = std::clamp(std::round(size.x * displaySize.y / displaySize.x), kSmallestSize.y, kGreatestHeight);
}

void Screen::SetInsets(float top, float bottom) {
    topInset = top;
    bottomInset = bottom;
}

}  // namespace engine
