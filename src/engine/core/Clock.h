#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"

namespace Tarvok {

// The one source of time: game time, real time and the device's date. All of them stand still during a frame.
namespace Clock {

inline constexpr float kFixedStep = 1.0f / 60;
// Moments closer than this are the same, so that sixty frames make a second despite rounding.
inline constexpr double kTolerance = 1e-5;

// Seconds of game time since the run began, and in this frame. A long stall counts as a short frame.
double Time();
float DeltaTime();
// Seconds of real time since the run began, time in the background included, and in this frame.
double RealTime();
float RealDeltaTime();
int64_t FrameCount();

float TimeScale();
void SetTimeScale(float scale);

// The device's date: milliseconds since 1970-01-01 00:00 UTC, and the local wall clock.
int64_t UnixMilliseconds();
DateTime Now();
// Cuts the device's date loose from the system's: from here on it moves with real time only.
void SetDate(int64_t unixSeconds);

// Begins a frame that took this long.
void Tick(double realSeconds);
// Real time passes without a frame, as it does in the background.
void Skip(double realSeconds);

}  // namespace Clock
}  // namespace Tarvok
