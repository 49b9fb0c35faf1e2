#pragma once

#include "core/prelude.h"
#include "engine/canvas/graphic.h"

namespace Scripts {

/// The glow of the cabinet's bulbs: every third one is lit, and the pattern ambles round, races or flashes.
class MarqueeLights : public Graphic {
public:
    Sprite sprite;
    float size = 80;
    /// In the order in which the light passes them.
    std::vector<Vec2> bulbs;
    /// Bulbs a second.
    float idleSpeed = 2.5f;
    float racingSpeed = 12;
    float flashDuration = 1.2f;
    int flashCount = 3;
    FIELDS_AFTER(Graphic, sprite, size, bulbs, idleSpeed, racingSpeed, flashDuration, flashCount)

    bool isRacing = false;

    void Flash() { flashLeft = flashDuration; }
    void Draw(Painter& painter) const override;
    std::vector<Sprite> Sprites() const override { return {sprite}; }

protected:
    void Update() override;

private:
    float Brightness(float bulb) const;

    float phase = 0;
    float flashLeft = 0;
};

}  // namespace Scripts
