#pragma once

#include "engine/base/math.h"

namespace engine {

/// The picture that the game fills, in logical pixels from the bottom left. The display scales it.
class Screen {
public:
    static constexpr Vec2 kSmallestSize{1080, 1920};
    static constexpr float kGreatestHeight = 2520;

    static Vec2 Size() { return size; }
    static float Width() { return size.x; }
    static float Height() { return size.y; }
    /// The part that no notch or system bar covers.
    static Rect SafeArea() { return {{0, bottomInset}, {size.x, size.y - topInset - bottomInset}}; }

    /// Takes on the proportions of a display, as far as the limits allow.
    static void FitTo(Vec2 displaySize);
    static void SetInsets(float top, float bottom);

    /// Keeps the device from dimming its display while the player only watches.
    static inline bool staysAwake = false;

private:
    static inline Vec2 size = kSmallestSize;
    static inline float topInset = 0;
    static inline float bottomInset = 0;
};

}  // namespace engine
