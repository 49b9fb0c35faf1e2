/*
 * Advances a repeating wave of light along the bulbs and draws a sprite at each with that
 * brightness; a flash overrides the wave while it lasts.
 */
#include "slots/machine/marquee_lights.h"

#include <numbers>

#include "engine/graphics/painter.h"

namespace Scripts {

REGISTER_CLASS(MarqueeLights);

namespace {

constexpr float kBulbsPerWave = 3;

/// 0 at whole numbers and 1 halfway between them.
float BulbWave(float turns) { return std::pow(std::sin(turns * std::numbers::pi_v<float>), 2.0f); }

}  // namespace

void MarqueeLights::Update() {
    phase = std::fmod(phase + Time::Delta() * (isRacing ? racingSpeed : idleSpeed), kBulbsPerWave);
    flashLeft = std::max(0.0f, flashLeft - Time::Delta());
}

float MarqueeLights::Brightness(float bulb) const {
    if (flashLeft > 0) return BulbWave(flashLeft / flashDuration * static_cast<float>(flashCount));
    // At phase 1.5, bulbs 0 and 3 are at full brightness, while the cube takes bulb 1 from 0.25
    // down to about 0.016, which darkens the gaps.
    return std::pow(BulbWave((bulb - phase) / kBulbsPerWave), 3.0f);
}

void MarqueeLights::Draw(Painter& painter) const {
    for (float index = 0; const Vec2 bulb : bulbs) {
        const Brush brush{color.WithAlpha(color.a * Brightness(index++)), additive};
        painter.Draw(sprite, Rect{bulb - size / 2, Vec2(size)}, brush);
    }
}

}  // namespace Scripts
