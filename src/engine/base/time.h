#pragma once

#include <cstdint>

/// The running game's view of its clock. All values are seconds.
namespace engine::Time {

/// Length of this frame in game time: scaled, and capped after a stall.
float Delta();
float UnscaledDelta();

/// Game time at the start of this frame.
double Now();

/// Time since the game started, whatever the scale and however long it was paused.
double RealNow();

/// The device's date in UTC, and in its own time zone.
double UnixNow();
double LocalNow();

std::int64_t FrameCount();

float Scale();
void SetScale(float scale);

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace engine::Time
